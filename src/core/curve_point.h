#pragma once

#include <cstdint>
#include <string>

namespace ekhometron {

// The last calculation's point on the coefficient curve: the angle and N as
// the screen shows them, and whether the angle lies on the curve at all.
struct CurvePoint
{
    bool shown = false;
    double angle = 0;
    double coefficient = 0;
    std::string angleText;
    std::string coefficientText;
};

// For the screens that hold the angle as a whole number ("45") and for the
// one that holds it as a double ("65.0"); N is shown as everywhere ("1.68").
[[nodiscard]] CurvePoint curvePoint(std::int64_t angle, double coefficient);
[[nodiscard]] CurvePoint curvePoint(double angle, double coefficient);

} // namespace ekhometron
