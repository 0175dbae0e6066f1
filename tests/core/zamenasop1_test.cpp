#include "record.h"
#include "screen_lines.h"
#include "typing.h"
#include "zamenasop1.h"

#include "decibels.h"
#include "screen_lines.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <ostream>
#include <string>

namespace {

using ekhometron::lineText;
using ekhometron::RecordLines;
using ekhometron::recordOf;
using ekhometron::SensitivityChange;
using ekhometron::Zamenasop1PageState;

// What the screen shows, in one value, so a case compares everything at once.
struct Shown
{
    std::string ratioLine;
    std::string areaRatioLine;
    std::string lgRatioLine;
    std::string result;
    bool sentenceShown;
    std::string sentence;

    bool operator==(const Shown&) const = default;
};

// The decibels and their sentence, as the screen's decibel line gives them.
SensitivityChange decibels(const Zamenasop1PageState& state)
{
    const auto* line = ekhometron::lineNamed<Zamenasop1PageState>("dbDiff");
    if (!line || !line->decibels) {
        ADD_FAILURE() << "no decibel line dbDiff";
        return {};
    }
    return line->decibels(state);
}

Shown shown(const Zamenasop1PageState& state)
{
    const SensitivityChange change = decibels(state);
    return {lineText(state, "ratioFormulaText"),
            lineText(state, "areaRatioFormulaText"),
            lineText(state, "lgRatioFormulaText"),
            change.resultText(),
            change.sentenceShown(),
            change.sentence()};
}

void PrintTo(const Shown& s, std::ostream* os)
{
    *os << "{\"" << s.ratioLine << "\", \"" << s.areaRatioLine << "\", \"" << s.lgRatioLine << "\", \""
        << s.result << "\", " << s.sentenceShown << ", \"" << s.sentence << "\"}";
}

// The fields in the order the screen shows them: the normative notch first.
struct Typed
{
    const char* hNorm;
    const char* bNorm;
    const char* hAvail;
    const char* bAvail;
};

std::ostream& operator<<(std::ostream& os, const Typed& t)
{
    return os << "norm \"" << t.hNorm << "\" x \"" << t.bNorm << "\", available \"" << t.hAvail << "\" x \""
              << t.bAvail << "\"";
}

void enter(Zamenasop1PageState& state, const Typed& typed)
{
    state.hNormController = typed.hNorm;
    state.bNormController = typed.bNorm;
    state.hAvailController = typed.hAvail;
    state.bAvailController = typed.bAvail;
    state.calculate();
}

const std::string lower = "Уменьшите чувствительность дефектоскопа на ";
const std::string raise = "Увеличьте чувствительность дефектоскопа на ";

TEST(Zamenasop1, FreshScreen)
{
    const Zamenasop1PageState state;
    EXPECT_EQ(shown(state), (Shown{"20*lg(S₁/S₂) = 20*lg(0.0 * 0.0 / (0.0 * 0.0)) = ", "= 20*lg(0.0) = ",
                                   "= 20*0.0 = ", " 0.0 дБ ", false, ""}));
}

TEST(Zamenasop1, CalculatedScreens)
{
    struct Case
    {
        Typed typed;
        Shown expected;
    };
    const Case cases[] = {
        // The divisor is the whole S₂, so the line brackets it.
        {{"2", "2,5", "1.5", "2"},
         {"20*lg(S₁/S₂) = 20*lg(2.0 * 2.5 / (1.5 * 2.0)) = ", "= 20*lg(1.666667) = ", "= 20*0.221849 = ",
          " 4.44 дБ ", true, lower + "4.44 дБ"}},
        {{"1", "2", "2", "2"},
         {"20*lg(S₁/S₂) = 20*lg(1.0 * 2.0 / (2.0 * 2.0)) = ", "= 20*lg(0.5) = ", "= 20*-0.30103 = ",
          " -6.02 дБ ", true, raise + "6.02 дБ"}},
        // Equal areas, also from different sides: no sentence at all.
        {{"2", "2", "2", "2"},
         {"20*lg(S₁/S₂) = 20*lg(2.0 * 2.0 / (2.0 * 2.0)) = ", "= 20*lg(1.0) = ", "= 20*0.0 = ", " 0.0 дБ ",
          false, ""}},
        {{"1", "4", "2", "2"},
         {"20*lg(S₁/S₂) = 20*lg(1.0 * 4.0 / (2.0 * 2.0)) = ", "= 20*lg(1.0) = ", "= 20*0.0 = ", " 0.0 дБ ",
          false, ""}},
        // Just below 1: a negative zero, still no sentence.
        {{"99.99", "10", "100", "10"},
         {"20*lg(S₁/S₂) = 20*lg(99.99 * 10.0 / (100.0 * 10.0)) = ", "= 20*lg(0.9999) = ", "= 20*-0.000043 = ",
          " -0.0 дБ ", false, ""}},
        // Each step works on the rounded value before it: -45.1, where the
        // unrounded ratio would give -45.11.
        {{"0.1", "0.1", "0.5", "3.6"},
         {"20*lg(S₁/S₂) = 20*lg(0.1 * 0.1 / (0.5 * 3.6)) = ", "= 20*lg(0.005556) = ", "= 20*-2.255238 = ",
          " -45.1 дБ ", true, raise + "45.1 дБ"}},
        // A ratio of 1e-8 rounds to 0.0: -Infinity, not -160 dB.
        {{"0.01", "0.01", "100", "100"},
         {"20*lg(S₁/S₂) = 20*lg(0.01 * 0.01 / (100.0 * 100.0)) = ", "= 20*lg(0.0) = ", "= 20*-Infinity = ",
          " -Infinity дБ ", true, raise + "Infinity дБ"}},
        // Zero areas raise no error.
        {{"2", "2", "0", "2"},
         {"20*lg(S₁/S₂) = 20*lg(2.0 * 2.0 / (0.0 * 2.0)) = ", "= 20*lg(Infinity) = ", "= 20*Infinity = ",
          " Infinity дБ ", true, lower + "Infinity дБ"}},
        {{"2", "0", "2", "2"},
         {"20*lg(S₁/S₂) = 20*lg(2.0 * 0.0 / (2.0 * 2.0)) = ", "= 20*lg(0.0) = ", "= 20*-Infinity = ",
          " -Infinity дБ ", true, raise + "Infinity дБ"}},
        {{"0", "2", "2", "0"},
         {"20*lg(S₁/S₂) = 20*lg(0.0 * 2.0 / (2.0 * 0.0)) = ", "= 20*lg(NaN) = ", "= 20*NaN = ", " NaN дБ ",
          false, ""}},
    };
    for (const Case& c : cases) {
        Zamenasop1PageState state;
        enter(state, c.typed);
        EXPECT_EQ(shown(state), c.expected) << c.typed;
    }
}

TEST(Zamenasop1, TheMagnitudeOfAZeroResultIsPositiveZero)
{
    Zamenasop1PageState state;
    enter(state, {"99.99", "10", "100", "10"});
    EXPECT_EQ(std::bit_cast<std::uint64_t>(state.dbDiff), std::bit_cast<std::uint64_t>(-0.0));
    EXPECT_EQ(std::bit_cast<std::uint64_t>(state.dbDiffAbs), std::bit_cast<std::uint64_t>(0.0));
}

using ekhometron_tests::type;

TEST(Zamenasop1, TheRecordIsTheLastCalculation)
{
    Zamenasop1PageState state;
    enter(state, {"2", "2,5", "1.5", "2"});
    // Typed after the calculation: not in the record.
    type(state.hAvailController, "3");
    // The inputs as the screen shows them, the normative notch first.
    const RecordLines expected{
        "Замена настроечного образца с одной \"зарубкой\" на настроечный образец с другой "
        "\"зарубкой\", без учета глубины залегания \"зарубки\".",
        "Исходные данные:",
        "Высота нормативной «зарубки» h, мм: 2.0",
        "Ширина нормативной «зарубки» b, мм: 2.5",
        "Высота «зарубки» образца h, мм: 1.5",
        "Ширина «зарубки» образца b, мм: 2.0",
        "Результат:",
        "20*lg(S₁/S₂) = 20*lg(2.0 * 2.5 / (1.5 * 2.0)) =",
        "= 20*lg(1.666667) =",
        "= 20*0.221849 =",
        "4.44 дБ",
        "Уменьшите чувствительность дефектоскопа на 4.44 дБ"};
    EXPECT_EQ(recordOf(state), expected);

    // Equal areas: no sentence, and the record ends with the result, as the screen does.
    enter(state, {"1", "4", "2", "2"});
    const RecordLines lines = recordOf(state);
    ASSERT_EQ(lines.size(), expected.size() - 1);
    EXPECT_EQ(lines.back(), "0.0 дБ");
}

} // namespace

// The record of the last calculation, as «Копировать расчёт» writes it.
namespace {

using namespace ekhometron;

// Equal notches: no change, and no sentence in the record either.
TEST(Record, EqualNotchesRecordNoSentence)
{
    Zamenasop1PageState equal;
    for (std::string* field :
         {&equal.hNormController, &equal.bNormController, &equal.hAvailController, &equal.bAvailController})
        type(*field, "2");
    equal.calculate();
    EXPECT_EQ(recordOf(equal).back(), "0.0 дБ");
}

} // namespace
