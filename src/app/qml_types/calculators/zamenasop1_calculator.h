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
    Q_PROPERTY(QString ratioFormula READ ratioFormula NOTIFY changed)
    Q_PROPERTY(QString areaRatioFormula READ areaRatioFormula NOTIFY changed)
    Q_PROPERTY(QString lgRatioFormula READ lgRatioFormula NOTIFY changed)
    Q_PROPERTY(QString dbDiffResult READ dbDiffResult NOTIFY changed)
    Q_PROPERTY(bool sentenceShown READ sentenceShown NOTIFY changed)
    Q_PROPERTY(QString sentence READ sentence NOTIFY changed)

public:
    using ScreenCalculator::ScreenCalculator;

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
    std::vector<FieldTextRef> fieldTexts() override { return ekhometron::fieldTexts(m_state); }

    Zamenasop1PageState m_state;
};

} // namespace ekhometron
