#pragma once

namespace ekhometron {

// The probe angles in degrees that the curve of figure 22 of
// GOST R 55724-2013 covers, both included.
inline constexpr int kFirstCurveAngle = 38;
inline constexpr int kLastCurveAngle = 75;

// The coefficient N of a notch's equivalent area (N × b × h) for the probe
// angle alpha in degrees, after figure 22: a piecewise fit of the curve from
// kFirstCurveAngle to kLastCurveAngle, 0 for every other angle.
[[nodiscard]] double notchCoefficient(double alpha);

// Whether the curve covers the angle (NaN: no).
[[nodiscard]] constexpr bool onCurve(double alpha)
{
    return alpha >= kFirstCurveAngle && alpha <= kLastCurveAngle;
}

} // namespace ekhometron
