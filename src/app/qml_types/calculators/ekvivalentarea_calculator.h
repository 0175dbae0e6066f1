#pragma once

#include "curve_calculator.h"
#include "ekvivalentarea.h"
#include "utf8.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

namespace ekhometron {

// The equivalent-area screen: width, height and angle in; the coefficient
// block, the formula and the area out.
class EkvivalentareaCalculator : public ekhometron::CurveCalculator
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString formula READ formula NOTIFY changed)
    Q_PROPERTY(QString areaResult READ areaResult NOTIFY changed)

public:
    using CurveCalculator::CurveCalculator;

    QString formula() const { return toQString(m_state.formulaText()); }
    QString areaResult() const { return toQString(m_state.areaResultText()); }

private:
    // What "Копировать расчёт" writes.
    RecordLines recordLines() const override { return m_state.recordLines(); }

    void run() override { m_state.calculate(); }
    std::vector<FieldTextRef> fieldTexts() override { return ekhometron::fieldTexts(m_state); }
    CurvePoint curvePoint() const override { return m_state.curvePoint(); }
    CoefficientBlock coefficientBlock() const override { return m_state.coefficientBlock(); }

    EkvivalentareaPageState m_state;
};

} // namespace ekhometron
