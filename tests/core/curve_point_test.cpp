#include "curve_point.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using ekhometron::curvePoint;

// Each screen's own test checks the point of its calculations; here the
// ends of the curve for an angle that is not whole.
TEST(CurvePoint, EndsOfTheCurveForADoubleAngle)
{
    // Every ordered comparison with NaN is false, so a range test that only rejects angles below
    // or above the ends would let it through.
    EXPECT_FALSE(curvePoint(std::numeric_limits<double>::quiet_NaN(), 0.0).shown);
    EXPECT_FALSE(curvePoint(75.01, 0.0).shown);
    EXPECT_FALSE(curvePoint(37.99, 0.0).shown);
    EXPECT_TRUE(curvePoint(38.0, 2.5).shown);
}

} // namespace
