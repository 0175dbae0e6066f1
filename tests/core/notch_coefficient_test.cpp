/*
 * Pins the coefficient returned for an angle in degrees: whole degrees first, then the borders
 * between the formula rows, then NaN and infinity. Comparisons are exact, which works because the
 * results are rounded to two decimals and so equal the doubles of the literals.
 */
#include "notch_coefficient.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using ekhometron::notchCoefficient;

struct Degree
{
    int alpha;
    double n;
};

// The coefficient the screens receive at every whole degree the angle field
// admits.
constexpr Degree wholeDegrees[] = {
    {38, 2.5},  {39, 2.38}, {40, 2.25}, {41, 2.13}, {42, 2.02}, {43, 1.9},  {44, 1.79}, {45, 1.68},
    {46, 1.57}, {47, 1.47}, {48, 1.36}, {49, 1.26}, {50, 1.17}, {51, 1.07}, {52, 0.98}, {53, 0.89},
    {54, 0.8},  {55, 0.75}, {56, 0.72}, {57, 0.69}, {58, 0.67}, {59, 0.64}, {60, 0.61}, {61, 0.6},
    {62, 0.6},  {63, 0.61}, {64, 0.63}, {65, 0.65}, {66, 0.67}, {67, 0.69}, {68, 0.71}, {69, 0.73},
    {70, 0.75}, {71, 0.8},  {72, 0.85}, {73, 0.9},  {74, 0.95}, {75, 1.0},  {3, 0},     {4, 0},
    {5, 0},     {6, 0},     {7, 0},
};

TEST(NotchCoefficient, EveryAdmittedWholeDegree)
{
    // The values fall from 2.5 at 38 to 0.6 at 61 and 62, then climb to 1.0 at 75; 3 to 7, the
    // first digits of those angles, give 0.
    for (const Degree& d : wholeDegrees)
        EXPECT_EQ(notchCoefficient(d.alpha), d.n) << "alpha " << d.alpha;
}

TEST(NotchCoefficient, BordersBelongToTheRightRow)
{
    struct Case
    {
        double alpha;
        double n;
        const char* why;
    };
    // 53.99 and 54 reach 0.8 through different rows, while just outside 38 and 75 the result drops
    // straight to 0.
    const Case cases[] = {
        {38, 2.5, "38 opens the quadratic row"},
        {37.999999, 0, "just below the curve"},
        {53.99, 0.8, "the quadratic row still applies just below 54"},
        {54, 0.8, "54 opens the linear row, 0.8 and not 0.799085 rounded"},
        {61, 0.6, "the flat part is the constant"},
        {61.5, 0.6, "the flat part is the constant"},
        {62, 0.6, "0.5999999999999999 rounds to 0.6"},
        {63, 0.61, "the double 0.61499999999999999 rounds down"},
        {65, 0.65, "the double 0.64500000000000002 rounds up"},
        {75, 1.0, "75 belongs to the curve"},
        {75.000001, 0, "just above the curve"},
        {0, 0, "outside the curve"},
        {-45, 0, "outside the curve"},
        {90, 0, "outside the curve"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(notchCoefficient(c.alpha), c.n) << c.alpha << ": " << c.why;
}

TEST(NotchCoefficient, NotANumberIsOutsideTheCurve)
{
    // NaN fails every ordered comparison, yet must end at the same 0 as an angle off the curve;
    // infinity simply lies above 75.
    EXPECT_EQ(notchCoefficient(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(notchCoefficient(std::numeric_limits<double>::infinity()), 0);
}

} // namespace
