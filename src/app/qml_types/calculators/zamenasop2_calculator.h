#pragma once

#include "curve_calculator.h"
#include "decibels.h"
#include "readings.h"
#include "utf8.h"
#include "zamenasop2.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

namespace ekhometron {

// The available-notch screen: the prescribed equivalent area, the angle and
// the notch in; the coefficient block, the two formula lines, the decibels
// and the sentence out.
class Zamenasop2Calculator : public ekhometron::CurveCalculator
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString notchAreaFormula READ notchAreaFormula NOTIFY changed)
    Q_PROPERTY(QString dbFormula READ dbFormula NOTIFY changed)
    Q_PROPERTY(ekhometron::DecibelReading decibels READ decibels NOTIFY changed)

public:
    using CurveCalculator::CurveCalculator;

    QString notchAreaFormula() const { return toQString(m_state.notchAreaFormulaText()); }
    QString dbFormula() const { return toQString(m_state.dbFormulaText()); }
    // Zero gets its own sentence here; only NaN gets none.
    DecibelReading decibels() const
    {
        return DecibelReading(SensitivityChange{m_state.dbDiff, m_state.dbDiffAbs, true});
    }

private:
    // What "Копировать расчёт" writes.
    RecordLines recordLines() const override { return m_state.recordLines(); }

    void run() override { m_state.calculate(); }
    std::vector<FieldTextRef> fieldTexts() override { return ekhometron::fieldTexts(m_state); }
    CurvePoint curvePoint() const override { return m_state.curvePoint(); }
    CoefficientBlock coefficientBlock() const override { return m_state.coefficientBlock(); }

    Zamenasop2PageState m_state;
};

} // namespace ekhometron
