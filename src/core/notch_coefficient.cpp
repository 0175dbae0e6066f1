#include "notch_coefficient.h"

#include "numbers.h"

namespace ekhometron {

double notchCoefficient(double alpha)
{
    // Each row is evaluated in the order written; the borders are part of the
    // curve's definition (lower bound included, upper excluded, the last angle
    // included).
    if (alpha >= kFirstCurveAngle && alpha < 54)
        return roundFixed(0.00121 * alpha * alpha - alpha * 0.217599 + 9.021071, 2);
    if (alpha >= 54 && alpha < 55)
        return roundFixed(-0.05 * alpha + 3.5, 2);
    if (alpha >= 55 && alpha < 60)
        return roundFixed(-0.028 * alpha + 2.29, 2);
    if (alpha >= 60 && alpha < 61)
        return roundFixed(-0.01 * alpha + 1.21, 2);
    if (alpha >= 61 && alpha < 62)
        return 0.6;
    if (alpha >= 62 && alpha < 65)
        return roundFixed(0.015 * alpha - 0.33, 2);
    if (alpha >= 65 && alpha < 70)
        return roundFixed(0.021 * alpha - 0.72, 2);
    if (alpha >= 70 && alpha <= kLastCurveAngle)
        return roundFixed(0.05 * alpha - 2.75, 2);
    return 0;
}

} // namespace ekhometron
