/*
 * Checks the refraction angle computed from an incidence angle and two wave velocities, through
 * the state's stored number, its on-screen lines and its copied record. Input goes in as text, one
 * calculate() call turns it into results, and the assertions then read alpha2, lineText or
 * recordOf from that state. Numbers are compared bit for bit and text exactly, so a change in
 * rounding, spacing or wording fails here. Each test builds its own states, so the tests don't
 * depend on each other's order.
 */
#include "record.h"
#include "screen_lines.h"
#include "snellius.h"
#include "typing.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

namespace ekhometron {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Bitwise equality, so that 0.0 and -0.0 differ and NaN equals NaN.
testing::AssertionResult sameDouble(double actual, double expected)
{
    // NaN has many bit patterns, differing in sign or payload, so the bit comparison alone could
    // reject a correct NaN.
    if (std::bit_cast<std::uint64_t>(actual) == std::bit_cast<std::uint64_t>(expected) ||
        (std::isnan(actual) && std::isnan(expected)))
        return testing::AssertionSuccess();
    // The stream prints six significant digits by default, so doubles that differ only further on
    // read the same in this message.
    return testing::AssertionFailure() << "got " << actual << ", expected " << expected;
}

// All three parameters are strings, so swapped arguments still compile: the order is angle, first
// velocity, second velocity.
SnelliusPageState calculated(const std::string& alpha1, const std::string& v1, const std::string& v2)
{
    SnelliusPageState state;
    state.alpha1Controller = alpha1;
    state.v1Controller = v1;
    state.v2Controller = v2;
    state.calculate();
    return state;
}

TEST(SnelliusTest, FreshScreenShowsZeros)
{
    const SnelliusPageState state;
    // Zero over zero stands beside a result of 0.0, not NaN: these are initial values, as
    // calculate() has not run.
    EXPECT_EQ(lineText(state, "substitutionText"), "= arcsin(0.0 * sin( 0.0 ) / 0.0) = ");
    EXPECT_EQ(lineText(state, "alpha2Result"), " 0.0 °  ");
}

TEST(SnelliusTest, CompleteCalculations)
{
    struct Case
    {
        const char* name;
        const char* alpha1;
        const char* v1;
        const char* v2;
        // Already rounded to two decimals, since the comparison is bitwise: arcsin(3130 * sin 45°
        // / 3230) is stored as exactly 43.25.
        double alpha2;
        const char* substitution;
        const char* result;
    };
    // The NaN rows get there differently: 3230 * sin 80° / 3130 is about 1.016, outside arcsin's
    // domain; a zero v1 gives Infinity at 45° and 0/0 at 0°.
    const Case cases[] = {
        {"aluminium shear into iron shear", "45", "3230", "3130", 43.25,
         "= arcsin(3130.0 * sin( 45.0 ) / 3230.0) = ", " 43.25 °  "},
        {"grazing incidence", "90", "3230", "3130", 75.71,
         "= arcsin(3130.0 * sin( 90.0 ) / 3230.0) = ", " 75.71 °  "},
        {"equal velocities keep the angle", "45", "3230", "3230", 45.0,
         "= arcsin(3230.0 * sin( 45.0 ) / 3230.0) = ", " 45.0 °  "},
        {"normal incidence", "0", "3230", "6360", 0.0,
         "= arcsin(6360.0 * sin( 0.0 ) / 3230.0) = ", " 0.0 °  "},
        {"two decimals in the angle", "38,55", "5920", "3230", 19.88,
         "= arcsin(3230.0 * sin( 38.55 ) / 5920.0) = ", " 19.88 °  "},
        {"beyond the critical angle", "80", "3130", "3230", kNaN,
         "= arcsin(3230.0 * sin( 80.0 ) / 3130.0) = ", " NaN °  "},
        {"no velocity in material 1", "45", "0", "3130", kNaN,
         "= arcsin(3130.0 * sin( 45.0 ) / 0.0) = ", " NaN °  "},
        {"nothing at all in material 1", "0", "0", "3130", kNaN,
         "= arcsin(3130.0 * sin( 0.0 ) / 0.0) = ", " NaN °  "},
        {"a comma in a velocity", "45", "3230,5", "3130", 43.24,
         "= arcsin(3130.0 * sin( 45.0 ) / 3230.5) = ", " 43.24 °  "},
        // So close to a tie that the full double π would give 75.0.
        {"the rounded pi", "90", "1000000000000", "965948408833.58", 75.01,
         "= arcsin(965948408833.58 * sin( 90.0 ) / 1000000000000.0) = ", " 75.01 °  "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SnelliusPageState state = calculated(c.alpha1, c.v1, c.v2);
        // EXPECT_EQ would fail every NaN row, and would let -0.0 pass at normal incidence.
        EXPECT_TRUE(sameDouble(state.alpha2, c.alpha2));
        EXPECT_EQ(lineText(state, "substitutionText"), c.substitution);
        EXPECT_EQ(lineText(state, "alpha2Result"), c.result);
    }
}

// The record names the inputs in the order the screen asks for them, the
// angle first, though the calculation reads the velocities first.
TEST(SnelliusTest, TheRecordOfAWorkedExample)
{
    // Record lines lose the screen's outer spaces: " 43.25 °  " ends up as "43.25 °".
    EXPECT_EQ(joinRecord(recordOf(calculated("45", "3230", "3130"))),
              "Расчет угла ввода ПЭП производится по закону Снеллиуса\n"
              "Исходные данные:\n"
              "Угол ввода ПЭП в материале № 1, °: 45.0\n"
              "Скорость волны в материале № 1, м/с: 3230.0\n"
              "Скорость волны в материале № 2, м/с: 3130.0\n"
              "Результат:\n"
              "Угол ввода ПЭП в материале № 2 составит:\n"
              "α₂ = arcsin(v₂ * sin α₁ / v₁) =\n"
              "= arcsin(3130.0 * sin( 45.0 ) / 3230.0) =\n"
              "43.25 °");
    EXPECT_EQ(recordOf(calculated("80", "3130", "3230")).back(), "NaN °");
}

// Since sin 150° = sin 30° and arcsin returns at most 90°, both inputs give 15.83°.
TEST(SnelliusTest, AnglesAboveNinetyAreTakenAsTheyCome)
{
    const struct
    {
        const char* above;
        const char* below;
    } pairs[] = {{"150", "30"}, {"135", "45"}, {"100.5", "79.5"}};
    for (const auto& pair : pairs) {
        SCOPED_TRACE(pair.above);
        const double above = calculated(pair.above, "5920", "3230").alpha2;
        const double below = calculated(pair.below, "5920", "3230").alpha2;
        // Needed because sameDouble accepts two NaNs as equal.
        EXPECT_FALSE(std::isnan(above));
        EXPECT_TRUE(sameDouble(above, below));
    }
}

} // namespace
} // namespace ekhometron

// The record of the last calculation, as «Копировать расчёт» writes it.
namespace {

using namespace ekhometron;
using ekhometron_tests::type;

TEST(Record, ProbeAngle)
{
    SnelliusPageState snellius;
    type(snellius.alpha1Controller, "45");
    type(snellius.v1Controller, "3230");
    type(snellius.v2Controller, "3130");
    snellius.calculate();
    const RecordLines lines = recordOf(snellius);
    // Index 0 holds the title and 1 the inputs heading, so the inputs start at 2.
    EXPECT_EQ(lines[2], "Угол ввода ПЭП в материале № 1, °: 45.0");
    EXPECT_EQ(lines[3], "Скорость волны в материале № 1, м/с: 3230.0");
    EXPECT_EQ(lines.back(), "43.25 °");
}

} // namespace
