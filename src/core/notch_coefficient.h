#pragma once

namespace ekhometron {

// The coefficient N of a notch's equivalent area (N × b × h) for the probe
// angle alpha in degrees, after figure 22 of GOST R 55724-2013: a piecewise
// fit of the curve from 38 to 75 degrees, 0 for every other angle.
double notchCoefficient(double alpha);

} // namespace ekhometron
