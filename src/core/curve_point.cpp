/*
 * Packs an angle and its coefficient into a CurvePoint, with onCurve() deciding whether it is
 * shown; the overloads differ in the angle's text.
 */
#include "curve_point.h"

#include "notch_coefficient.h"
#include "numbers.h"

namespace ekhometron {

CurvePoint curvePoint(std::int64_t angle, double coefficient)
{
    const double exact = static_cast<double>(angle);
    return {onCurve(exact), exact, coefficient, std::to_string(angle), formatDouble(coefficient)};
}

CurvePoint curvePoint(double angle, double coefficient)
{
    return {onCurve(angle), angle, coefficient, formatDouble(angle), formatDouble(coefficient)};
}

} // namespace ekhometron
