/*
 * Feeds typed angles through three calculators' page states and checks the point each then reports
 * on the coefficient curve: whether it is shown, its angle and its texts. The controllers are
 * filled first, calculate() takes them in, and curvePoint() reads back what the last completed
 * calculation kept. The free function curvePoint is also called directly, with fractional and NaN
 * angles.
 */
#include "curve_point.h"
#include "ekvivalentarea.h"
#include "podborzarubki.h"
#include "zamenasop2.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <sstream>

namespace {

using ekhometron::curvePoint;

// The point is marked exactly for the angles the curve covers, and its texts
// are the ones the result boxes show.
TEST(CurvePoint, OnTheCurveOnly)
{
    struct Case
    {
        std::int64_t angle;
        bool shown;
        const char* angleText;
        const char* coefficientText;
    };
    const Case cases[] = {
        {0, false, "0", "0.0"},  {4, false, "4", "0.0"},   {37, false, "37", "0.0"},
        {38, true, "38", "2.5"}, {45, true, "45", "1.68"}, {63, true, "63", "0.61"},
        {75, true, "75", "1.0"}, {76, false, "76", "0.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        ekhometron::EkvivalentareaPageState state;
        state.angleController = std::to_string(c.angle);
        state.widthController = "1";
        state.heightController = "1";
        state.calculate();
        const auto point = state.curvePoint();
        EXPECT_EQ(point.shown, c.shown);
        // The angle is reported even when no point is shown: 4 gives shown false and still an
        // angle of 4.0 with the text "4".
        EXPECT_EQ(point.angle, static_cast<double>(c.angle));
        EXPECT_EQ(point.angleText, c.angleText);
        EXPECT_EQ(point.coefficientText, c.coefficientText);
        // The coefficient block must show the same number, differing only by a leading space:
        // "1.68" against " 1.68".
        EXPECT_EQ(" " + point.coefficientText, state.coefficientBlock().coefficientText());
    }
}

TEST(CurvePoint, TheThreeScreensAgree)
{
    ekhometron::Zamenasop2PageState available;
    available.bAvailController = "1.5";
    available.hAvailController = "2";
    available.equivAreaController = "5";
    available.angleController = "50";
    available.calculate();
    EXPECT_TRUE(available.curvePoint().shown);
    EXPECT_EQ(available.curvePoint().angleText, "50");
    EXPECT_EQ(available.curvePoint().coefficientText, "1.17");

    std::ostringstream diagnostics;
    ekhometron::PodborZarubkiPageState sizes(diagnostics);
    sizes.angleController = "65";
    sizes.equivAreaController = "2";
    sizes.selectStep(ekhometron::ShagiLabel::one);
    sizes.calculate();
    EXPECT_TRUE(sizes.curvePoint().shown);
    EXPECT_EQ(sizes.curvePoint().angle, 65.0);
    // This screen's text keeps a decimal, "65.0", whereas the other two write whole degrees such
    // as "50".
    EXPECT_EQ(sizes.curvePoint().angleText, "65.0");
    EXPECT_EQ(sizes.curvePoint().coefficientText, "0.65");

    // A new angle in a calculation that cannot read another field, or has
    // no step, leaves the point where the last calculation put it.
    available.angleController = "70";
    // A completed calculation at 70 would move the point, so an unchanged "50" shows that the
    // empty height stopped all of it.
    available.hAvailController = "";
    available.calculate();
    EXPECT_EQ(available.curvePoint().angleText, "50");
    sizes.angleController = "45";
    sizes.selectStep(std::nullopt);
    sizes.calculate();
    EXPECT_EQ(sizes.curvePoint().angleText, "65.0");
    EXPECT_EQ(sizes.curvePoint().coefficientText, "0.65");

    // Before any calculation there is no point on any screen.
    EXPECT_FALSE(ekhometron::Zamenasop2PageState{}.curvePoint().shown);
    EXPECT_FALSE(ekhometron::PodborZarubkiPageState{diagnostics}.curvePoint().shown);
}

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
