#pragma once

#include "coefficient_block.h"
#include "curve_point.h"
#include "readings.h"
#include "screen_calculator.h"
#include "utf8.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

namespace ekhometron {

// A calculator whose screen shows the coefficient curve: the last
// calculation's point on it, for the curve to mark, and the coefficient block
// over it on the screens that have one. (Named with its namespace as a base,
// for the same reason as ScreenCalculator.)
class CurveCalculator : public ekhometron::ScreenCalculator
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the base of the calculators whose screens show the coefficient curve")
    Q_PROPERTY(ekhometron::CurveReading curve READ curve NOTIFY changed)
    Q_PROPERTY(bool curvePointShown READ curvePointShown NOTIFY changed)
    Q_PROPERTY(double curveAngle READ curveAngle NOTIFY changed)
    Q_PROPERTY(double curveCoefficient READ curveCoefficient NOTIFY changed)
    Q_PROPERTY(QString curveAngleText READ curveAngleText NOTIFY changed)
    Q_PROPERTY(QString curveCoefficientText READ curveCoefficientText NOTIFY changed)
    Q_PROPERTY(bool coefficientShown READ coefficientShown NOTIFY changed)
    Q_PROPERTY(QString angleResult READ angleResult NOTIFY changed)
    Q_PROPERTY(QString coefficientResult READ coefficientResult NOTIFY changed)

public:
    using ScreenCalculator::ScreenCalculator;

    CurveReading curve() const { return CurveReading(curvePoint()); }
    bool curvePointShown() const { return curvePoint().shown; }
    double curveAngle() const { return curvePoint().angle; }
    double curveCoefficient() const { return curvePoint().coefficient; }
    QString curveAngleText() const { return toQString(curvePoint().angleText); }
    QString curveCoefficientText() const { return toQString(curvePoint().coefficientText); }
    bool coefficientShown() const { return coefficientBlock().shown(); }
    QString angleResult() const { return toQString(coefficientBlock().angleText()); }
    QString coefficientResult() const { return toQString(coefficientBlock().coefficientText()); }

protected:
    virtual CurvePoint curvePoint() const = 0;
    // A screen without the block never shows it.
    virtual CoefficientBlock coefficientBlock() const { return {}; }
};

} // namespace ekhometron
