#include "record.h"
#include "screen_lines.h"
#include "truba.h"
#include "typing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>

namespace {

using ekhometron::lineShown;
using ekhometron::lineText;
using ekhometron::recordOf;
using ekhometron::TrubaPageState;

// What the screen shows under its fields, in one value; a line a calculation
// decides is absent while it is hidden.
struct Shown
{
    std::string limitLine;
    std::optional<std::string> angleWarning;
    std::optional<std::string> legLine;
    std::optional<std::string> reflections;
    std::string depth;
    std::string arc;

    bool operator==(const Shown&) const = default;
};

std::optional<std::string> ifShown(const TrubaPageState& state, const char* name)
{
    return lineShown(state, name) ? std::optional(lineText(state, name)) : std::nullopt;
}

Shown shown(const TrubaPageState& state)
{
    return {lineText(state, "limitAngleFormulaText"), ifShown(state, "angleWarningText"),
            ifShown(state, "legFormulaText"),         ifShown(state, "reflectionsText"),
            lineText(state, "depthResult"),           lineText(state, "arcResult")};
}

std::string orNone(const std::optional<std::string>& text)
{
    return text ? "\"" + *text + "\"" : "none";
}

void PrintTo(const Shown& s, std::ostream* os)
{
    *os << "{\"" << s.limitLine << "\", " << orNone(s.angleWarning) << ", " << orNone(s.legLine) << ", "
        << orNone(s.reflections) << ", \"" << s.depth << "\", \"" << s.arc << "\"}";
}

// The fields in screen and reading order.
struct Typed
{
    const char* alpha;
    const char* diameter;
    const char* thickness;
    const char* path;
};

std::ostream& operator<<(std::ostream& os, const Typed& t)
{
    return os << "\"" << t.alpha << "\" / \"" << t.diameter << "\" / \"" << t.thickness << "\" / \"" << t.path
              << "\"";
}

using ekhometron_tests::type;

void enter(TrubaPageState& state, const Typed& typed)
{
    type(state.alphaController, typed.alpha);
    type(state.diameterController, typed.diameter);
    type(state.thicknessController, typed.thickness);
    type(state.pathController, typed.path);
    state.calculate();
}

TrubaPageState calculated(const Typed& typed)
{
    TrubaPageState state;
    enter(state, typed);
    return state;
}

std::string limit(const char* thickness, const char* diameter, const char* angle)
{
    return std::string("Наибольший угол ввода, при котором луч достигает внутренней поверхности: "
                       "arcsin(1 - 2*T/D) = arcsin(1 - 2*") +
           thickness + "/" + diameter + ") = " + angle + "°";
}

std::string leg(const char* length)
{
    return std::string("Длина луча до внутренней поверхности трубы: ") + length + " мм";
}

std::string chord(const char* length)
{
    return std::string(
               "Луч не достигает внутренней поверхности трубы; длина хорды до наружной поверхности: ") +
           length + " мм";
}

std::string count(int reflections)
{
    return "Число отражений луча от поверхностей трубы до отражателя: " + std::to_string(reflections);
}

const std::string kTooSteep = "Угол ввода ПЭП должен быть меньше 90°";

TEST(Truba, FreshScreen)
{
    // Nothing a calculation decides: no leg, no warning, no count.
    const TrubaPageState state;
    EXPECT_FALSE(state.calculated);
    EXPECT_TRUE(std::isnan(state.reflections));
    EXPECT_EQ(shown(state), (Shown{limit("0.0", "0.0", "0.0"), std::nullopt, std::nullopt, std::nullopt,
                                   " 0.0 мм ", " 0.0 мм "}));
}

TEST(Truba, CalculatedScreens)
{
    struct Case
    {
        Typed typed;
        Shown expected;
    };
    const Case cases[] = {
        // Once reflected from the inner surface, on the leg back from it.
        // (The flat plate gives H 15.25 and L 24.75 for the same beam.)
        {{"45", "200", "20", "35"},
         {limit("20.0", "200.0", "53.13"), std::nullopt, leg("33.29"), count(1), " 19.18 мм ", " 31.74 мм "}},
        // Past the limit angle the beam misses the inner surface: the chord
        // back to the outer one, not yet reached.
        {{"45", "100", "20", "35"},
         {limit("20.0", "100.0", "36.87"), std::nullopt, chord("70.71"), count(0), " 14.64 мм ",
          " 38.77 мм "}},
        {{"60", "219", "10", "40"},
         {limit("10.0", "219.0", "65.32"), std::nullopt, leg("24.62"), count(1), " 4.32 мм ", " 38.96 мм "}},
        {{"70", "325", "12", "30"},
         {limit("12.0", "325.0", "67.84"), std::nullopt, chord("111.16"), count(0), " 7.67 мм ",
          " 29.75 мм "}},
        // The reflector on the inner surface (a root indication): reached
        // before the surface reflects the beam, so the direct beam, at H = T.
        {{"45", "200", "20", "33.29"},
         {limit("20.0", "200.0", "53.13"), std::nullopt, leg("33.29"), count(0), " 20.0 мм ", " 29.87 мм "}},
        // Back on the outer surface after one skip, then on the inner one
        // after a second reflection, then between them going down again.
        {{"45", "200", "20", "66.58"},
         {limit("20.0", "200.0", "53.13"), std::nullopt, leg("33.29"), count(1), " 0.0 мм ", " 59.73 мм "}},
        {{"45", "200", "20", "99.87"},
         {limit("20.0", "200.0", "53.13"), std::nullopt, leg("33.29"), count(2), " 20.0 мм ", " 89.6 мм "}},
        {{"45", "200", "20", "80"},
         {limit("20.0", "200.0", "53.13"), std::nullopt, leg("33.29"), count(2), " 8.99 мм ", " 70.18 мм "}},
        // At the probe: nothing travelled.
        {{"45", "200", "20", "0"},
         {limit("20.0", "200.0", "53.13"), std::nullopt, leg("33.29"), count(0), " 0.0 мм ", " 0.0 мм "}},
        // A straight beam goes along the radius: H is the path folded into
        // the wall, L is 0.
        {{"0", "200", "20", "50"},
         {limit("20.0", "200.0", "53.13"), std::nullopt, leg("20.0"), count(2), " 10.0 мм ", " 0.0 мм "}},
        // Either side of the limit angle the leg jumps from the inner surface
        // to the far side of the outer one; a reflector short of both lies
        // where it lay.
        {{"53.13", "200", "20", "35"},
         {limit("20.0", "200.0", "53.13"), std::nullopt, leg("59.87"), count(0), " 16.18 мм ", " 34.06 мм "}},
        {{"53.14", "200", "20", "35"},
         {limit("20.0", "200.0", "53.13"), std::nullopt, chord("119.97"), count(0), " 16.18 мм ",
          " 34.06 мм "}},
        // A very large pipe is a flat plate: screen 7's H and L.
        {{"45", "10000000", "20", "35"},
         {limit("20.0", "10000000.0", "89.84"), std::nullopt, leg("28.28"), count(1), " 15.25 мм ",
          " 24.75 мм "}},
        // A solid bar (T = D/2) has no inner surface: every beam is a chord.
        {{"45", "100", "50", "35"},
         {limit("50.0", "100.0", "0.0"), std::nullopt, chord("70.71"), count(0), " 14.64 мм ", " 38.77 мм "}},
        // Commas read as points.
        {{"45,0", "200,0", "20,0", "35,0"},
         {limit("20.0", "200.0", "53.13"), std::nullopt, leg("33.29"), count(1), " 19.18 мм ", " 31.74 мм "}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shown(calculated(c.typed)), c.expected) << c.typed;
}

// Where the beam cannot be followed, the count, H and L are NaN and there is
// no line for the count; the limit angle and the leg are computed as ever.
TEST(Truba, NoReflectorWhereTheBeamCannotBeFollowed)
{
    struct Case
    {
        Typed typed;
        Shown expected;
    };
    const Case cases[] = {
        // No pipe at all: 0 / 0 is NaN, the chord 0.
        {{"0", "0", "0", "35"},
         {limit("0.0", "0.0", "NaN"), std::nullopt, chord("0.0"), std::nullopt, " NaN мм ", " NaN мм "}},
        // A zero diameter with a wall: arcsin(−Infinity).
        {{"45", "0", "20", "35"},
         {limit("20.0", "0.0", "NaN"), std::nullopt, chord("0.0"), std::nullopt, " NaN мм ", " NaN мм "}},
        // 90° and more: the warning in place of the leg.
        {{"90", "200", "20", "35"},
         {limit("20.0", "200.0", "53.13"), kTooSteep, std::nullopt, std::nullopt, " NaN мм ", " NaN мм "}},
        {{"120", "200", "20", "35"},
         {limit("20.0", "200.0", "53.13"), kTooSteep, std::nullopt, std::nullopt, " NaN мм ", " NaN мм "}},
        // No wall: the inner surface is the outer one, and the leg, a hair
        // below zero in doubles, rounds to minus zero.
        {{"45", "200", "0", "35"},
         {limit("0.0", "200.0", "90.0"), std::nullopt, leg("-0.0"), std::nullopt, " NaN мм ", " NaN мм "}},
        // Just under 90° the chord is 0.03 mm: more than 1000 legs.
        {{"89.99", "200", "20", "35"},
         {limit("20.0", "200.0", "53.13"), std::nullopt, chord("0.03"), std::nullopt, " NaN мм ",
          " NaN мм "}},
        {{"0", "200", "0.01", "10.01"},
         {limit("0.01", "200.0", "89.19"), std::nullopt, leg("0.01"), std::nullopt, " NaN мм ", " NaN мм "}},
    };
    for (const Case& c : cases) {
        const TrubaPageState state = calculated(c.typed);
        EXPECT_EQ(shown(state), c.expected) << c.typed;
        EXPECT_TRUE(std::isnan(state.reflections)) << c.typed;
    }
    // Exactly 1000 legs are still followed: 999 reflections, back at the
    // outer surface.
    const TrubaPageState thousand = calculated({"0", "200", "0.01", "10"});
    EXPECT_EQ(lineText(thousand, "reflectionsText"), count(999));
    EXPECT_EQ(lineText(thousand, "depthResult"), " 0.0 мм ");
}

// A line a calculation decides follows each calculation: the warning and the
// leg take turns, the count comes and goes.
TEST(Truba, TheDecidedLinesFollowEachCalculation)
{
    TrubaPageState state = calculated({"90", "200", "20", "35"});
    EXPECT_TRUE(lineShown(state, "angleWarningText"));
    EXPECT_FALSE(lineShown(state, "legFormulaText"));
    enter(state, {"45", "200", "20", "35"});
    EXPECT_FALSE(lineShown(state, "angleWarningText"));
    EXPECT_EQ(ifShown(state, "legFormulaText"), leg("33.29"));
    EXPECT_EQ(ifShown(state, "reflectionsText"), count(1));
    enter(state, {"45", "100", "20", "35"});
    EXPECT_EQ(ifShown(state, "legFormulaText"), chord("70.71"));
    enter(state, {"95", "100", "20", "35"});
    EXPECT_TRUE(lineShown(state, "angleWarningText"));
    EXPECT_FALSE(lineShown(state, "legFormulaText"));
    EXPECT_FALSE(lineShown(state, "reflectionsText"));
    EXPECT_EQ(lineText(state, "reflectionsText"), "");
}

// All or nothing: with any one field empty, or a lone separator, nothing is
// stored and nothing the screen shows changes, on a fresh screen (which
// stays uncalculated: no leg, no warning) and after a calculation.
TEST(Truba, AFieldThatCannotBeReadChangesNothing)
{
    const Typed unreadable[] = {
        {"", "100", "10", "30"},
        {"95", ",", "10", "30"},
        {"95", "100", "", "30"},
        {"95", "100", "10", "."},
    };
    for (const Typed& typed : unreadable) {
        TrubaPageState fresh;
        const Shown before = shown(fresh);
        enter(fresh, typed);
        EXPECT_FALSE(fresh.calculated) << typed;
        EXPECT_EQ(fresh.alpha, 0) << typed;
        EXPECT_EQ(fresh.diameter, 0) << typed;
        EXPECT_EQ(shown(fresh), before) << typed;

        TrubaPageState state = calculated({"45", "200", "20", "35"});
        const Shown worked = shown(state);
        const std::string record = ekhometron::joinRecord(recordOf(state));
        enter(state, typed);
        EXPECT_EQ(state.alpha, 45) << typed;
        EXPECT_EQ(state.diameter, 200) << typed;
        EXPECT_EQ(state.thickness, 20) << typed;
        EXPECT_EQ(state.path, 35) << typed;
        EXPECT_EQ(shown(state), worked) << typed;
        EXPECT_EQ(ekhometron::joinRecord(recordOf(state)), record) << typed;
        // The fields keep their texts.
        EXPECT_EQ(state.diameterController, typed.diameter) << typed;
    }
}

TEST(Truba, Record)
{
    // Calculated, then a field typed anew without calculating: the record is
    // the calculation.
    TrubaPageState state = calculated({"45", "200", "20", "35"});
    type(state.pathController, "70");
    EXPECT_EQ(ekhometron::joinRecord(recordOf(state)),
              "Координаты отражателя при контроле трубы с наружной поверхности (луч поперёк оси трубы)\n"
              "Исходные данные:\n"
              "Угол ввода ПЭП α, °: 45.0\n"
              "Наружный диаметр трубы D, мм: 200.0\n"
              "Толщина стенки T, мм: 20.0\n"
              "Расстояние по лучу r, мм: 35.0\n"
              "Результат:\n" +
                  limit("20.0", "200.0", "53.13") + "\n" + leg("33.29") + "\n" + count(1) +
                  "\n"
                  "Глубина залегания отражателя от наружной поверхности H:\n"
                  "19.18 мм\n"
                  "Расстояние по наружной поверхности от точки выхода луча до отражателя L:\n"
                  "31.74 мм");

    // Too steep an angle: the warning stands where the leg and the count stood.
    const ekhometron::RecordLines steep = recordOf(calculated({"90", "200", "20", "35"}));
    ASSERT_EQ(steep.size(), 13U);
    EXPECT_EQ(steep[7], limit("20.0", "200.0", "53.13"));
    EXPECT_EQ(steep[8], kTooSteep);
    EXPECT_EQ(steep[9], "Глубина залегания отражателя от наружной поверхности H:");
    EXPECT_EQ(steep[10], "NaN мм");
}

} // namespace
