#include "typing.h"
#include "uchetglubiny.h"

#include "decibels.h"
#include "screen_fields.h"
#include "screen_lines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

namespace {

using ekhometron::lineText;
using ekhometron::RecordLines;
using ekhometron::recordOf;
using ekhometron::SensitivityChange;
using ekhometron::UchetGlubinyPageState;

// What the screen shows, in one value, so a case compares everything at once.
struct Shown
{
    std::string areaLine;
    std::string distanceLine;
    std::string attenuationLine;
    std::string dbDiffLine;
    std::string result;
    bool sentenceShown;
    std::string sentence;

    bool operator==(const Shown&) const = default;
};

// The decibels and their sentence, as the screen's decibel line gives them.
SensitivityChange decibels(const UchetGlubinyPageState& state)
{
    const auto* line = ekhometron::lineNamed<UchetGlubinyPageState>("dbDiff");
    if (!line || !line->decibels) {
        ADD_FAILURE() << "no decibel line dbDiff";
        return {};
    }
    return line->decibels(state);
}

Shown shown(const UchetGlubinyPageState& state)
{
    const SensitivityChange change = decibels(state);
    return {lineText(state, "areaFormulaText"),
            lineText(state, "distanceFormulaText"),
            lineText(state, "attenuationFormulaText"),
            lineText(state, "dbDiffFormulaText"),
            change.resultText(),
            change.sentenceShown(),
            change.sentence()};
}

void PrintTo(const Shown& s, std::ostream* os)
{
    *os << "{\"" << s.areaLine << "\", \"" << s.distanceLine << "\", \"" << s.attenuationLine << "\", \""
        << s.dbDiffLine << "\", \"" << s.result << "\", " << s.sentenceShown << ", \"" << s.sentence << "\"}";
}

// The fields in the order the screen shows them, which is also the order
// the calculation reads them.
struct Typed
{
    const char* equivArea;
    const char* depthNorm;
    const char* refArea;
    const char* depthRef;
    const char* attenuation;
};

std::ostream& operator<<(std::ostream& os, const Typed& t)
{
    return os << "S1 \"" << t.equivArea << "\" at \"" << t.depthNorm << "\", S2 \"" << t.refArea << "\" at \""
              << t.depthRef << "\", attenuation \"" << t.attenuation << "\"";
}

void enter(UchetGlubinyPageState& state, const Typed& typed)
{
    state.equivAreaController = typed.equivArea;
    state.depthNormController = typed.depthNorm;
    state.refAreaController = typed.refArea;
    state.depthRefController = typed.depthRef;
    state.attenuationController = typed.attenuation;
    state.calculate();
}

const std::string lower = "Уменьшите чувствительность дефектоскопа на ";
const std::string raise = "Увеличьте чувствительность дефектоскопа на ";
const std::string noChange = "Изменение чувствительности дефектоскопа не требуется";

TEST(UchetGlubiny, FreshScreen)
{
    // dbDiff starts at zero, but no calculation has said so: no advice yet.
    const UchetGlubinyPageState state;
    EXPECT_EQ(shown(state),
              (Shown{"20*lg(S₁/S₂) = 20*lg(0.0/0.0) = 0.0 дБ", "40*lg(r₁/r₂) = 40*lg(0.0/0.0) = 0.0 дБ",
                     "2*δ*(r₁ - r₂)/1000 = 2*0.0*(0.0 - 0.0)/1000 = 0.0 дБ",
                     "ΔN = 0.0 - (0.0) - (0.0) = ", " 0.0 дБ ", false, noChange}));
}

// Operators leave δ empty when they mean 0: the screen then calculates
// nothing, where it would say no change is needed, and names δ; with 0 typed
// it says to raise the sensitivity.
TEST(UchetGlubiny, AnEmptyAttenuationIsNoZero)
{
    UchetGlubinyPageState state;
    enter(state, {"5", "120", "5", "50", ""});
    EXPECT_FALSE(state.calculated);
    EXPECT_EQ(ekhometron::firstUnreadableField(state)->name, "attenuation");
    EXPECT_EQ(shown(state), shown(UchetGlubinyPageState{}));

    enter(state, {"5", "120", "5", "50", "0"});
    EXPECT_EQ(shown(state).distanceLine, "40*lg(r₁/r₂) = 40*lg(120.0/50.0) = 15.21 дБ");
    EXPECT_EQ(shown(state).sentence, raise + "15.21 дБ");
    EXPECT_TRUE(shown(state).sentenceShown);
}

TEST(UchetGlubiny, CalculatedScreens)
{
    struct Case
    {
        Typed typed;
        Shown expected;
    };
    const Case cases[] = {
        // The block's reflector is nearer: raise the sensitivity.
        {{"5", "80", "3,5", "40", "5"},
         {"20*lg(S₁/S₂) = 20*lg(5.0/3.5) = 3.1 дБ", "40*lg(r₁/r₂) = 40*lg(80.0/40.0) = 12.04 дБ",
          "2*δ*(r₁ - r₂)/1000 = 2*5.0*(80.0 - 40.0)/1000 = 0.4 дБ",
          "ΔN = 3.1 - (12.04) - (0.4) = ", " -9.34 дБ ", true, raise + "9.34 дБ"}},
        // The block's reflector is deeper: lower it; negative terms in brackets.
        {{"2", "25", "2", "50", "10"},
         {"20*lg(S₁/S₂) = 20*lg(2.0/2.0) = 0.0 дБ", "40*lg(r₁/r₂) = 40*lg(25.0/50.0) = -12.04 дБ",
          "2*δ*(r₁ - r₂)/1000 = 2*10.0*(25.0 - 50.0)/1000 = -0.5 дБ",
          "ΔN = 0.0 - (-12.04) - (-0.5) = ", " 12.54 дБ ", true, lower + "12.54 дБ"}},
        // Four times the area at twice the path: the terms cancel.
        {{"4", "80", "1", "40", "0"},
         {"20*lg(S₁/S₂) = 20*lg(4.0/1.0) = 12.04 дБ", "40*lg(r₁/r₂) = 40*lg(80.0/40.0) = 12.04 дБ",
          "2*δ*(r₁ - r₂)/1000 = 2*0.0*(80.0 - 40.0)/1000 = 0.0 дБ",
          "ΔN = 12.04 - (12.04) - (0.0) = ", " 0.0 дБ ", true, noChange}},
        // An area ratio just below 1: a negative zero also needs no change.
        {{"99.99", "50", "100", "50", "0"},
         {"20*lg(S₁/S₂) = 20*lg(99.99/100.0) = -0.0 дБ", "40*lg(r₁/r₂) = 40*lg(50.0/50.0) = 0.0 дБ",
          "2*δ*(r₁ - r₂)/1000 = 2*0.0*(50.0 - 50.0)/1000 = 0.0 дБ",
          "ΔN = -0.0 - (0.0) - (0.0) = ", " -0.0 дБ ", true, noChange}},
        // Each shown term is the one the result uses: -3.52 - 8.87 gives
        // -12.39, where the unrounded -3.5218 - 8.8739 would give -12.4.
        {{"1", "25", "1.5", "15", "0"},
         {"20*lg(S₁/S₂) = 20*lg(1.0/1.5) = -3.52 дБ", "40*lg(r₁/r₂) = 40*lg(25.0/15.0) = 8.87 дБ",
          "2*δ*(r₁ - r₂)/1000 = 2*0.0*(25.0 - 15.0)/1000 = 0.0 дБ",
          "ΔN = -3.52 - (8.87) - (0.0) = ", " -12.39 дБ ", true, raise + "12.39 дБ"}},
        // A zero r₂: an infinite distance term, raise by Infinity.
        {{"5", "80", "3.5", "0", "5"},
         {"20*lg(S₁/S₂) = 20*lg(5.0/3.5) = 3.1 дБ", "40*lg(r₁/r₂) = 40*lg(80.0/0.0) = Infinity дБ",
          "2*δ*(r₁ - r₂)/1000 = 2*5.0*(80.0 - 0.0)/1000 = 0.8 дБ",
          "ΔN = 3.1 - (Infinity) - (0.8) = ", " -Infinity дБ ", true, raise + "Infinity дБ"}},
        // A zero r₁: the distance term is -Infinity, lower by Infinity.
        {{"5", "0", "3.5", "40", "0"},
         {"20*lg(S₁/S₂) = 20*lg(5.0/3.5) = 3.1 дБ", "40*lg(r₁/r₂) = 40*lg(0.0/40.0) = -Infinity дБ",
          "2*δ*(r₁ - r₂)/1000 = 2*0.0*(0.0 - 40.0)/1000 = -0.0 дБ",
          "ΔN = 3.1 - (-Infinity) - (-0.0) = ", " Infinity дБ ", true, lower + "Infinity дБ"}},
        // A zero S₂ and a zero r₂: Infinity less Infinity is no number, and
        // there is no sentence.
        {{"5", "80", "0", "0", "5"},
         {"20*lg(S₁/S₂) = 20*lg(5.0/0.0) = Infinity дБ", "40*lg(r₁/r₂) = 40*lg(80.0/0.0) = Infinity дБ",
          "2*δ*(r₁ - r₂)/1000 = 2*5.0*(80.0 - 0.0)/1000 = 0.8 дБ",
          "ΔN = Infinity - (Infinity) - (0.8) = ", " NaN дБ ", false, ""}},
        // Both areas zero.
        {{"0", "80", "0", "40", "5"},
         {"20*lg(S₁/S₂) = 20*lg(0.0/0.0) = NaN дБ", "40*lg(r₁/r₂) = 40*lg(80.0/40.0) = 12.04 дБ",
          "2*δ*(r₁ - r₂)/1000 = 2*5.0*(80.0 - 40.0)/1000 = 0.4 дБ",
          "ΔN = NaN - (12.04) - (0.4) = ", " NaN дБ ", false, ""}},
    };
    for (const Case& c : cases) {
        UchetGlubinyPageState state;
        enter(state, c.typed);
        EXPECT_EQ(shown(state), c.expected) << c.typed;
    }
}

TEST(UchetGlubiny, TheMagnitudeIsTheResultWithoutItsSign)
{
    struct Case
    {
        Typed typed;
        double dbDiff;
        double dbDiffAbs;
    };
    const Case cases[] = {
        {{"5", "80", "3,5", "40", "5"}, -9.34, 9.34},
        {{"2", "25", "2", "50", "10"}, 12.54, 12.54},
        {{"5", "80", "3.5", "0", "5"}, -INFINITY, INFINITY},
    };
    for (const Case& c : cases) {
        UchetGlubinyPageState state;
        enter(state, c.typed);
        EXPECT_EQ(state.dbDiff, c.dbDiff) << c.typed;
        EXPECT_EQ(state.dbDiffAbs, c.dbDiffAbs) << c.typed;
    }
    UchetGlubinyPageState negativeZero;
    enter(negativeZero, {"99.99", "50", "100", "50", "0"});
    EXPECT_TRUE(std::signbit(negativeZero.dbDiff));
    EXPECT_FALSE(std::signbit(negativeZero.dbDiffAbs));
}

using ekhometron_tests::type;

TEST(UchetGlubiny, TheRecordIsTheLastCalculation)
{
    UchetGlubinyPageState state;
    type(state.equivAreaController, "5");
    type(state.depthNormController, "80");
    type(state.refAreaController, "3,5");
    type(state.depthRefController, "40");
    type(state.attenuationController, "5");
    state.calculate();
    // Typed after the calculation: not in the record.
    type(state.depthRefController, "60");
    const RecordLines expected{"Настройка чувствительности с учетом глубины залегания отражателя",
                               "Исходные данные:",
                               "Эквивалентная площадь S₁ по НТД, мм²: 5.0",
                               "Расстояние по лучу r₁ до контролируемого сечения, мм: 80.0",
                               "Эквивалентная площадь S₂ отражателя образца, мм²: 3.5",
                               "Расстояние по лучу r₂ до отражателя образца, мм: 40.0",
                               "Коэффициент затухания δ, дБ/м: 5.0",
                               "Результат:",
                               "20*lg(S₁/S₂) = 20*lg(5.0/3.5) = 3.1 дБ",
                               "40*lg(r₁/r₂) = 40*lg(80.0/40.0) = 12.04 дБ",
                               "2*δ*(r₁ - r₂)/1000 = 2*5.0*(80.0 - 40.0)/1000 = 0.4 дБ",
                               "ΔN = 3.1 - (12.04) - (0.4) =",
                               "-9.34 дБ",
                               "Увеличьте чувствительность дефектоскопа на 9.34 дБ"};
    EXPECT_EQ(recordOf(state), expected);

    // No number, no sentence: the record ends with the result, as the screen does.
    type(state.refAreaController, "0");
    type(state.depthRefController, "0");
    state.calculate();
    const RecordLines lines = recordOf(state);
    ASSERT_EQ(lines.size(), expected.size() - 1);
    EXPECT_EQ(lines.back(), "NaN дБ");
}

} // namespace
