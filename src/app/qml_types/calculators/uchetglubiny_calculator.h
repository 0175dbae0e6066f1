#pragma once

#include "screen_calculator.h"
#include "uchetglubiny.h"
#include "utf8.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

namespace ekhometron {

// The sensitivity-with-depth screen: the two reflectors' areas and sound
// paths and the attenuation in; the three terms, ΔN and the sentence out.
class UchetGlubinyCalculator : public ekhometron::ScreenCalculator
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString areaFormula READ areaFormula NOTIFY changed)
    Q_PROPERTY(QString distanceFormula READ distanceFormula NOTIFY changed)
    Q_PROPERTY(QString attenuationFormula READ attenuationFormula NOTIFY changed)
    Q_PROPERTY(QString dbDiffFormula READ dbDiffFormula NOTIFY changed)
    Q_PROPERTY(QString dbDiffResult READ dbDiffResult NOTIFY changed)
    Q_PROPERTY(bool sentenceShown READ sentenceShown NOTIFY changed)
    Q_PROPERTY(QString sentence READ sentence NOTIFY changed)

public:
    using ScreenCalculator::ScreenCalculator;

    QString areaFormula() const { return toQString(m_state.areaFormulaText()); }
    QString distanceFormula() const { return toQString(m_state.distanceFormulaText()); }
    QString attenuationFormula() const { return toQString(m_state.attenuationFormulaText()); }
    QString dbDiffFormula() const { return toQString(m_state.dbDiffFormulaText()); }
    QString dbDiffResult() const { return toQString(m_state.dbDiffResultText()); }
    bool sentenceShown() const { return m_state.sentenceShown(); }
    QString sentence() const { return toQString(m_state.sentenceText()); }

private:
    // What "Копировать расчёт" writes.
    RecordLines recordLines() const override { return m_state.recordLines(); }

    void run() override { m_state.calculate(); }
    std::vector<FieldTextRef> fieldTexts() override { return ekhometron::fieldTexts(m_state); }

    UchetGlubinyPageState m_state;
};

} // namespace ekhometron
