#include "ekvivalentarea.h"
#include "screen_lines.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using ekhometron::EkvivalentareaPageState;
using ekhometron::lineText;

// What the screen shows, in one value, so a case compares everything at once.
struct Shown
{
    bool coefficientShown;
    std::string angle;
    std::string coefficient;
    std::string formula;
    std::string area;

    // Defaulted equality covers every member, so a member added here is compared without further
    // code, but PrintTo has to be extended by hand.
    bool operator==(const Shown&) const = default;
};

Shown shown(const EkvivalentareaPageState& state)
{
    return {state.coefficientBlock().shown(), state.coefficientBlock().angleText(),
            state.coefficientBlock().coefficientText(), lineText(state, "formulaText"),
            lineText(state, "areaResult")};
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Shown
// for failures to print readable texts.
void PrintTo(const Shown& s, std::ostream* os)
{
    *os << "{" << s.coefficientShown << ", \"" << s.angle << "\", \"" << s.coefficient << "\", \""
        << s.formula << "\", \"" << s.area << "\"}";
}

// Height comes before width, while the formula line prints b, the width, first; all three are
// plain strings, so swapped arguments still compile.
EkvivalentareaPageState calculated(const char* angle, const char* height, const char* width)
{
    EkvivalentareaPageState state;
    state.angleController = angle;
    state.heightController = height;
    state.widthController = width;
    state.calculate();
    return state;
}

TEST(Ekvivalentarea, FreshScreen)
{
    const EkvivalentareaPageState state;
    EXPECT_EQ(shown(state),
              (Shown{false, " 0 °  ", " 0.0", "Sп = N * b * h = 0.0 * 0.0 * 0.0 = ", " 0.0 мм² "}));
    EXPECT_EQ(ekhometron::lineNamed<EkvivalentareaPageState>("coefficient")->coefficient(state).leadText(),
              "Углу ");
}

TEST(Ekvivalentarea, CalculatedScreens)
{
    struct Case
    {
        const char* angle;
        const char* height;
        const char* width;
        Shown expected;
    };
    // The first case runs 1.68 * 1.5 = 2.52, then 2.52 * 2.0 = 5.04.
    const Case cases[] = {
        {"45", "2", "1.5", {true, " 45 °  ", " 1.68", "Sп = N * b * h = 1.68 * 1.5 * 2.0 = ", " 5.04 мм² "}},
        {"63", "3", "2", {true, " 63 °  ", " 0.61", "Sп = N * b * h = 0.61 * 2.0 * 3.0 = ", " 3.66 мм² "}},
        {"38", "1", "1", {true, " 38 °  ", " 2.5", "Sп = N * b * h = 2.5 * 1.0 * 1.0 = ", " 2.5 мм² "}},
        {"75", "1", "1", {true, " 75 °  ", " 1.0", "Sп = N * b * h = 1.0 * 1.0 * 1.0 = ", " 1.0 мм² "}},
        // The first digit of 45, calculated before the second is typed.
        {"4", "2", "1.5", {false, " 4 °  ", " 0.0", "Sп = N * b * h = 0.0 * 1.5 * 2.0 = ", " 0.0 мм² "}},
        // A trailing separator, a comma, a leading point.
        {"45", "2,", "1,5", {true, " 45 °  ", " 1.68", "Sп = N * b * h = 1.68 * 1.5 * 2.0 = ", " 5.04 мм² "}},
        {"45", ".5", "2.", {true, " 45 °  ", " 1.68", "Sп = N * b * h = 1.68 * 2.0 * 0.5 = ", " 1.68 мм² "}},
        // (N × b) × h in that order, then two digits: 1.57 × 0.33 × 0.33 = 0.170973.
        {"46",
         "0.33",
         "0.33",
         {true, " 46 °  ", " 1.57", "Sп = N * b * h = 1.57 * 0.33 * 0.33 = ", " 0.17 мм² "}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shown(calculated(c.angle, c.height, c.width)), c.expected)
            << c.angle << " / " << c.height << " / " << c.width;
}

// The point on the curve is marked exactly for the angles the curve covers,
// and its texts are the ones the result boxes show.
TEST(Ekvivalentarea, CurvePointOnTheCurveOnly)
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
        const EkvivalentareaPageState state = calculated(std::to_string(c.angle).c_str(), "1", "1");
        const auto point = state.curvePoint();
        EXPECT_EQ(point.shown, c.shown);
        EXPECT_EQ(point.angle, static_cast<double>(c.angle));
        EXPECT_EQ(point.angleText, c.angleText);
        EXPECT_EQ(point.coefficientText, c.coefficientText);
        EXPECT_EQ(" " + point.coefficientText, state.coefficientBlock().coefficientText());
    }
}

TEST(Ekvivalentarea, FieldsAreNeverChangedByTheCalculation)
{
    // The trailing comma and the lone point would reveal a calculation that wrote its own number
    // format back, such as "2.0" for "2,".
    EkvivalentareaPageState state = calculated("45", "2,", ".");
    EXPECT_EQ(state.angleController, "45");
    EXPECT_EQ(state.heightController, "2,");
    EXPECT_EQ(state.widthController, ".");
}

} // namespace
