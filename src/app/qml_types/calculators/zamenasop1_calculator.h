#pragma once

#include "screen_calculator.h"
#include "utf8.h"
#include "zamenasop1.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

namespace ekhometron {

// The non-conforming-notch screen: the normative and the available notch in;
// the three formula lines, the decibels and the sentence out.
class Zamenasop1Calculator : public ekhometron::ScreenCalculator
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString hNormText READ hNormText WRITE setHNormText)
    Q_PROPERTY(QString bNormText READ bNormText WRITE setBNormText)
    Q_PROPERTY(QString hAvailText READ hAvailText WRITE setHAvailText)
    Q_PROPERTY(QString bAvailText READ bAvailText WRITE setBAvailText)
    Q_PROPERTY(QString ratioFormula READ ratioFormula NOTIFY changed)
    Q_PROPERTY(QString areaRatioFormula READ areaRatioFormula NOTIFY changed)
    Q_PROPERTY(QString lgRatioFormula READ lgRatioFormula NOTIFY changed)
    Q_PROPERTY(QString dbDiffResult READ dbDiffResult NOTIFY changed)
    Q_PROPERTY(bool sentenceShown READ sentenceShown NOTIFY changed)
    Q_PROPERTY(QString sentence READ sentence NOTIFY changed)

public:
    using ScreenCalculator::ScreenCalculator;

    QString hNormText() const { return toQString(m_state.hNormController); }
    QString bNormText() const { return toQString(m_state.bNormController); }
    QString hAvailText() const { return toQString(m_state.hAvailController); }
    QString bAvailText() const { return toQString(m_state.bAvailController); }
    void setHNormText(const QString& text) { m_state.hNormController = toStdString(text); }
    void setBNormText(const QString& text) { m_state.bNormController = toStdString(text); }
    void setHAvailText(const QString& text) { m_state.hAvailController = toStdString(text); }
    void setBAvailText(const QString& text) { m_state.bAvailController = toStdString(text); }

    QString ratioFormula() const { return toQString(m_state.ratioFormulaText()); }
    QString areaRatioFormula() const { return toQString(m_state.areaRatioFormulaText()); }
    QString lgRatioFormula() const { return toQString(m_state.lgRatioFormulaText()); }
    QString dbDiffResult() const { return toQString(m_state.dbDiffResultText()); }
    bool sentenceShown() const { return m_state.sentenceShown(); }
    QString sentence() const { return toQString(m_state.sentenceText()); }

private:
    // What "Копировать расчёт" writes.
    RecordLines recordLines() const override { return m_state.recordLines(); }

    void run() override { m_state.calculate(); }

    Zamenasop1PageState m_state;
};

} // namespace ekhometron
