/*
 * Checks the sensitivity calculation of one screen from typed text to finished record. Seven texts
 * go through enter() into an ArdPageState, calculate() runs, and the tests then compare the
 * formatted lines, the stored doubles, the visibility of the advice and of the near-field warning,
 * and the lines of recordOf(). The state passes from one calculation to the next, so some tests
 * reuse one state to see what a later calculation replaces or leaves alone. Zero, infinite and NaN
 * results are expected outcomes here and have exact texts of their own.
 */
#include "ard.h"
#include "record.h"
#include "screen_lines.h"
#include "typing.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

namespace {

using ekhometron::ArdPageState;
using ekhometron::lineShown;
using ekhometron::lineText;
using ekhometron::RecordLines;
using ekhometron::recordOf;

// Zero inputs reach these through plain floating-point division: 600 / 0 is infinite, 0 / 0 is
// NaN. The screen prints them as "Infinity" and "NaN", so they are results to compare and not
// errors.
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Bitwise equality, so that 0.0 and -0.0 differ and NaN equals NaN.
testing::AssertionResult sameDouble(double actual, double expected)
{
    // An ordinary == would accept -0.0 for 0.0 and would refuse NaN against NaN. The bit patterns
    // settle the first; the isnan pair settles the second, because NaN has many bit patterns and a
    // computed one need not match quiet_NaN(). There is no tolerance: an expected 15.2 matches
    // just the double that the literal 15.2 denotes, so an unrounded 15.2027 fails.
    if (std::bit_cast<std::uint64_t>(actual) == std::bit_cast<std::uint64_t>(expected) ||
        (std::isnan(actual) && std::isnan(expected)))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "got " << actual << ", expected " << expected;
}

// What the screen shows, in one value, so a case compares everything at
// once. The sentence and the near-field warning are absent while not shown.
struct Shown
{
    // The members are filled by position, both in shown() and in the expected values of the cases.
    // Most of them are strings, so two swapped lines would still compile; keep the three orders
    // alike when adding one.
    std::string wavelengthLine;
    std::string nearFieldLine;
    std::string ratioLine;
    std::string attenuationLine;
    std::string gainLine;
    std::string gain;
    // An optional and not an empty string, so that a hidden line differs from one that is shown
    // but blank.
    std::optional<std::string> sentence;
    std::string holeDiameterLine;
    std::optional<std::string> warning;

    // Memberwise, so one EXPECT_EQ covers every line together with the presence of the two
    // optional ones.
    bool operator==(const Shown&) const = default;
};

std::optional<std::string> shownLine(const ArdPageState& state, const char* name)
{
    // lineText() gives a text even for a line that is hidden, as the near-field test below relies
    // on, so visibility has to be asked separately. The explicit std::optional gives both branches
    // of the conditional a common type; a bare string and nullopt have none.
    return lineShown(state, name) ? std::optional(lineText(state, name)) : std::nullopt;
}

Shown shown(const ArdPageState& state)
{
    return {lineText(state, "wavelengthFormulaText"), lineText(state, "nearFieldFormulaText"),
            lineText(state, "ratioFormulaText"),      lineText(state, "attenuationFormulaText"),
            lineText(state, "gainFormulaText"),       lineText(state, "gainResult"),
            shownLine(state, "sentenceText"),         lineText(state, "holeDiameterFormulaText"),
            shownLine(state, "nearFieldWarning")};
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Shown.
void PrintTo(const Shown& s, std::ostream* os)
{
    // Quotes make the padding visible in a failure, as in " 19.88 дБ ", and tell a line that reads
    // none from one that is absent.
    const auto optional = [](const std::optional<std::string>& text) {
        return text ? "\"" + *text + "\"" : std::string("none");
    };
    *os << "\n  \"" << s.wavelengthLine << "\"\n  \"" << s.nearFieldLine << "\"\n  \"" << s.ratioLine
        << "\"\n  \"" << s.attenuationLine << "\"\n  \"" << s.gainLine << "\"\n  \"" << s.gain << "\"\n  "
        << optional(s.sentence) << "\n  \"" << s.holeDiameterLine << "\"\n  " << optional(s.warning);
}

// The fields in the order the screen shows them, which is also the order
// the calculation reads them.
struct Typed
{
    // Seven texts for f, D, c, T, r, S and δ, matched by index with ArdPageState::fields. They
    // stay text, not numbers, so a case can hold "2,25", an empty field or a lone separator.
    std::array<const char*, 7> texts;
};

std::ostream& operator<<(std::ostream& os, const Typed& t)
{
    // Prints the inputs as typed, for instance "2.5" / "12" / "5920" and so on, so that an empty
    // field still shows as a pair of quotes in a failure message.
    for (std::size_t i = 0; i < t.texts.size(); ++i)
        os << (i ? " / \"" : "\"") << t.texts[i] << "\"";
    return os;
}

using ekhometron_tests::type;

void enter(ArdPageState& state, const Typed& typed)
{
    // The loop is bounded by the screen's fields but also indexes texts, so the screen must not
    // have more than the seven fields that Typed holds. Typing replaces what a field held before,
    // which lets the same state be entered again.
    for (std::size_t i = 0; i < ArdPageState::fields.size(); ++i)
        type(state.*ArdPageState::fields[i].text, typed.texts[i]);
    // Typing alone leaves the results untouched; they change here, once the whole set of texts is
    // in place.
    state.calculate();
}

ArdPageState calculated(const Typed& typed)
{
    // Starts from a fresh state, so nothing from an earlier case can show through when a
    // calculation is refused.
    ArdPageState state;
    enter(state, typed);
    return state;
}

const std::string raise = "Увеличьте усиление относительно опорного уровня донного сигнала на ";
const std::string lower = "Уменьшите усиление относительно опорного уровня донного сигнала на ";
const std::string keep = "Оставьте усиление, при котором донный сигнал на опорном уровне";

// The limit is passed as the text the screen prints. It is three times the rounded N: with D = 10
// and λ = 1.184, N is 21.1149 and is kept as 21.11, so the limit is 63.33; from the unrounded N it
// would be 63.34.
std::string warning(const char* threeNearField)
{
    return std::string("r или T меньше 3N = ") + threeNearField + " мм: в ближней зоне расчёт неточен";
}

// f, D, c, T, r, S, δ of the first worked example.
const Typed kWorked{{"2.5", "12", "5920", "60", "50", "5", "0"}};

TEST(Ard, FreshScreenGivesNoAdvice)
{
    // Before any calculation the lines show the initial zeros, so 0.0 / (1000 * 0.0) reads as 0.0.
    // The case "all zero" below types the same numbers, and there the division really takes place
    // and gives NaN.
    const ArdPageState state;
    EXPECT_FALSE(state.calculated);
    EXPECT_EQ(shown(state), (Shown{"λ = c / (1000 * f) = 0.0 / (1000 * 0.0) = 0.0 мм",
                                   "N = D² / (4 * λ) = 0.0² / (4 * 0.0) = 0.0 мм",
                                   "20*lg(2*S*T / (λ*r²)) = 20*lg(2*0.0*0.0 / (0.0*0.0²)) = 0.0 дБ",
                                   "2*δ*(r - T)/1000 = 2*0.0*(0.0 - 0.0)/1000 = 0.0 дБ",
                                   "ΔV = 0.0 - (0.0) = ", " 0.0 дБ ", std::nullopt,
                                   "Диаметр плоскодонного отверстия той же площади d = √(4*S/π) = √(4*0.0/π) "
                                   "= 0.0 мм",
                                   std::nullopt}));
}

TEST(Ard, CalculatedScreens)
{
    // Expected holds the lines in the order of Shown, with std::nullopt where the sentence or the
    // warning must be hidden.
    struct Case
    {
        const char* name;
        Typed typed;
        Shown expected;
    };
    // The worked example, step by step: λ = 5920 / 2500 = 2.368; N = 144 / 9.472 = 15.2; the ratio
    // is 600 / 5920 = 0.10135, whose 20*lg is -19.88; with δ = 0 the attenuation term is zero, so
    // ΔV is 19.88 and the advice is to raise. Since 3N = 45.6 is below both r = 50 and T = 60, no
    // warning is shown. The later cases change a few inputs and move one or more of these
    // outcomes.
    const Case cases[] = {
        // δ = 0 with r short of T: the attenuation term is a negative zero.
        {"worked example",
         kWorked,
         {"λ = c / (1000 * f) = 5920.0 / (1000 * 2.5) = 2.368 мм",
          "N = D² / (4 * λ) = 12.0² / (4 * 2.368) = 15.2 мм",
          "20*lg(2*S*T / (λ*r²)) = 20*lg(2*5.0*60.0 / (2.368*50.0²)) = -19.88 дБ",
          "2*δ*(r - T)/1000 = 2*0.0*(50.0 - 60.0)/1000 = -0.0 дБ", "ΔV = -0.0 - (-19.88) = ", " 19.88 дБ ",
          raise + "19.88 дБ",
          "Диаметр плоскодонного отверстия той же площади d = √(4*S/π) = √(4*5.0/π) = 2.52 мм",
          std::nullopt}},
        // The attenuation over 10 mm less than the back wall's path, there
        // and back, is gained back.
        {"the same with attenuation",
         {{"2.5", "12", "5920", "60", "50", "5", "10"}},
         {"λ = c / (1000 * f) = 5920.0 / (1000 * 2.5) = 2.368 мм",
          "N = D² / (4 * λ) = 12.0² / (4 * 2.368) = 15.2 мм",
          "20*lg(2*S*T / (λ*r²)) = 20*lg(2*5.0*60.0 / (2.368*50.0²)) = -19.88 дБ",
          "2*δ*(r - T)/1000 = 2*10.0*(50.0 - 60.0)/1000 = -0.2 дБ", "ΔV = -0.2 - (-19.88) = ", " 19.68 дБ ",
          raise + "19.68 дБ",
          "Диаметр плоскодонного отверстия той же площади d = √(4*S/π) = √(4*5.0/π) = 2.52 мм",
          std::nullopt}},
        // r within three near fields: the warning.
        {"near field",
         {{"5", "10", "5920", "100", "40", "3", "0"}},
         {"λ = c / (1000 * f) = 5920.0 / (1000 * 5.0) = 1.184 мм",
          "N = D² / (4 * λ) = 10.0² / (4 * 1.184) = 21.11 мм",
          "20*lg(2*S*T / (λ*r²)) = 20*lg(2*3.0*100.0 / (1.184*40.0²)) = -9.99 дБ",
          "2*δ*(r - T)/1000 = 2*0.0*(40.0 - 100.0)/1000 = -0.0 дБ", "ΔV = -0.0 - (-9.99) = ", " 9.99 дБ ",
          raise + "9.99 дБ",
          "Диаметр плоскодонного отверстия той же площади d = √(4*S/π) = √(4*3.0/π) = 1.95 мм",
          warning("63.33")}},
        // Commas, fractions and a reflector beyond the back wall.
        {"commas, r beyond T",
         {{"2,25", "10", "6300", "80,5", "120", "7.1", "12,5"}},
         {"λ = c / (1000 * f) = 6300.0 / (1000 * 2.25) = 2.8 мм",
          "N = D² / (4 * λ) = 10.0² / (4 * 2.8) = 8.93 мм",
          "20*lg(2*S*T / (λ*r²)) = 20*lg(2*7.1*80.5 / (2.8*120.0²)) = -30.95 дБ",
          "2*δ*(r - T)/1000 = 2*12.5*(120.0 - 80.5)/1000 = 0.99 дБ", "ΔV = 0.99 - (-30.95) = ", " 31.94 дБ ",
          raise + "31.94 дБ",
          "Диаметр плоскодонного отверстия той же площади d = √(4*S/π) = √(4*7.1/π) = 3.01 мм",
          std::nullopt}},
        // 2·S·T = λ·r² exactly: the disc at r echoes as the back wall does.
        {"no change",
         {{"2.5", "12", "5920", "60", "60", "71.04", "0"}},
         {"λ = c / (1000 * f) = 5920.0 / (1000 * 2.5) = 2.368 мм",
          "N = D² / (4 * λ) = 12.0² / (4 * 2.368) = 15.2 мм",
          "20*lg(2*S*T / (λ*r²)) = 20*lg(2*71.04*60.0 / (2.368*60.0²)) = 0.0 дБ",
          "2*δ*(r - T)/1000 = 2*0.0*(60.0 - 60.0)/1000 = 0.0 дБ", "ΔV = 0.0 - (0.0) = ", " 0.0 дБ ", keep,
          "Диаметр плоскодонного отверстия той же площади d = √(4*S/π) = √(4*71.04/π) = 9.51 мм",
          std::nullopt}},
        // r = 0: the disc's echo would be infinite; lower by Infinity.
        {"r = 0",
         {{"2.5", "12", "5920", "60", "0", "5", "0"}},
         {"λ = c / (1000 * f) = 5920.0 / (1000 * 2.5) = 2.368 мм",
          "N = D² / (4 * λ) = 12.0² / (4 * 2.368) = 15.2 мм",
          "20*lg(2*S*T / (λ*r²)) = 20*lg(2*5.0*60.0 / (2.368*0.0²)) = Infinity дБ",
          "2*δ*(r - T)/1000 = 2*0.0*(0.0 - 60.0)/1000 = -0.0 дБ",
          "ΔV = -0.0 - (Infinity) = ", " -Infinity дБ ", lower + "Infinity дБ",
          "Диаметр плоскодонного отверстия той же площади d = √(4*S/π) = √(4*5.0/π) = 2.52 мм",
          warning("45.6")}},
        // No area and no path: 0 / 0 is no number, and there is no advice.
        {"S = 0 and r = 0",
         {{"2.5", "12", "5920", "60", "0", "0", "0"}},
         {"λ = c / (1000 * f) = 5920.0 / (1000 * 2.5) = 2.368 мм",
          "N = D² / (4 * λ) = 12.0² / (4 * 2.368) = 15.2 мм",
          "20*lg(2*S*T / (λ*r²)) = 20*lg(2*0.0*60.0 / (2.368*0.0²)) = NaN дБ",
          "2*δ*(r - T)/1000 = 2*0.0*(0.0 - 60.0)/1000 = -0.0 дБ", "ΔV = -0.0 - (NaN) = ", " NaN дБ ",
          std::nullopt, "Диаметр плоскодонного отверстия той же площади d = √(4*S/π) = √(4*0.0/π) = 0.0 мм",
          warning("45.6")}},
        // A zero diameter has no near field: no warning however short r is.
        {"D = 0",
         {{"2.5", "0", "5920", "60", "5", "5", "0"}},
         {"λ = c / (1000 * f) = 5920.0 / (1000 * 2.5) = 2.368 мм",
          "N = D² / (4 * λ) = 0.0² / (4 * 2.368) = 0.0 мм",
          "20*lg(2*S*T / (λ*r²)) = 20*lg(2*5.0*60.0 / (2.368*5.0²)) = 20.12 дБ",
          "2*δ*(r - T)/1000 = 2*0.0*(5.0 - 60.0)/1000 = -0.0 дБ", "ΔV = -0.0 - (20.12) = ", " -20.12 дБ ",
          lower + "20.12 дБ",
          "Диаметр плоскодонного отверстия той же площади d = √(4*S/π) = √(4*5.0/π) = 2.52 мм",
          std::nullopt}},
        // f = 0: an infinite wavelength, no near field, raise by Infinity.
        {"f = 0",
         {{"0", "12", "5920", "60", "50", "5", "0"}},
         {"λ = c / (1000 * f) = 5920.0 / (1000 * 0.0) = Infinity мм",
          "N = D² / (4 * λ) = 12.0² / (4 * Infinity) = 0.0 мм",
          "20*lg(2*S*T / (λ*r²)) = 20*lg(2*5.0*60.0 / (Infinity*50.0²)) = -Infinity дБ",
          "2*δ*(r - T)/1000 = 2*0.0*(50.0 - 60.0)/1000 = -0.0 дБ",
          "ΔV = -0.0 - (-Infinity) = ", " Infinity дБ ", raise + "Infinity дБ",
          "Диаметр плоскодонного отверстия той же площади d = √(4*S/π) = √(4*5.0/π) = 2.52 мм",
          std::nullopt}},
        // Nothing typed but zeros: λ is 0 / 0, and everything after it NaN.
        {"all zero",
         {{"0", "0", "0", "0", "0", "0", "0"}},
         {"λ = c / (1000 * f) = 0.0 / (1000 * 0.0) = NaN мм", "N = D² / (4 * λ) = 0.0² / (4 * NaN) = NaN мм",
          "20*lg(2*S*T / (λ*r²)) = 20*lg(2*0.0*0.0 / (NaN*0.0²)) = NaN дБ",
          "2*δ*(r - T)/1000 = 2*0.0*(0.0 - 0.0)/1000 = 0.0 дБ", "ΔV = 0.0 - (NaN) = ", " NaN дБ ",
          std::nullopt, "Диаметр плоскодонного отверстия той же площади d = √(4*S/π) = √(4*0.0/π) = 0.0 мм",
          std::nullopt}},
    };
    for (const Case& c : cases) {
        // Names the case in a failure, and the typed texts are added below it, since several cases
        // differ in just one or two inputs.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(shown(calculated(c.typed)), c.expected) << c.typed;
    }
}

TEST(Ard, StoredResults)
{
    // Checks the numbers behind the lines. A text cannot tell whether the stored double was
    // rounded or only printed so, and the later steps depend on that.
    struct Case
    {
        const char* name;
        Typed typed;
        // Kept to four decimals, while the near field and the gain are kept to two.
        double wavelength;
        double nearField;
        double threeNearField;
        double gain;
        double gainAbs;
    };
    // In the immersion case 36 / (4 * 0.0987) = 91.185 is kept as 91.19, and three times that is
    // 273.57. With c = 0 the wavelength is 0, so 144 / 0 makes the near field infinite and 600 / 0
    // makes the ratio infinite, which leaves a gain of minus infinity and an absolute value of
    // plus infinity.
    const Case cases[] = {
        {"worked example", kWorked, 2.368, 15.2, 45.6, 19.88, 19.88},
        // 1480 / 15000 = 0.09866…: four places keep 0.0987, whose near field
        // is 91.19 (with three, 0.099 would give 90.91).
        {"an immersion probe's short wave",
         {{"15", "6", "1480", "30", "40", "1", "0"}},
         0.0987,
         91.19,
         273.57,
         8.41,
         8.41},
        {"lower", {{"2.5", "0", "5920", "60", "5", "5", "0"}}, 2.368, 0.0, 0.0, -20.12, 20.12},
        {"r = 0", {{"2.5", "12", "5920", "60", "0", "5", "0"}}, 2.368, 15.2, 45.6, -kInfinity, kInfinity},
        // c = 0: no wavelength, an infinite near field.
        {"c = 0",
         {{"2.5", "12", "0", "60", "50", "5", "0"}},
         0.0,
         kInfinity,
         kInfinity,
         -kInfinity,
         kInfinity},
        {"no number", {{"2.5", "12", "5920", "60", "0", "0", "0"}}, 2.368, 15.2, 45.6, kNaN, kNaN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ArdPageState state = calculated(c.typed);
        EXPECT_TRUE(sameDouble(state.wavelength, c.wavelength));
        EXPECT_TRUE(sameDouble(state.nearField, c.nearField));
        EXPECT_TRUE(sameDouble(state.threeNearField, c.threeNearField));
        EXPECT_TRUE(sameDouble(state.gain, c.gain));
        EXPECT_TRUE(sameDouble(state.gainAbs, c.gainAbs));
    }
}

// The warning stands while r or T is less than 3N, which is 45.6 mm here.
TEST(Ard, TheNearFieldWarningStandsBelowThreeNearFields)
{
    struct Case
    {
        const char* backWall;
        const char* depth;
        bool warned;
    };
    // The comparison is strict: 45.6 against 45.6 gives no warning, 45.59 does. Either distance is
    // enough by itself, as the pairs with a short T and a long r show, and the pair with both at
    // the limit stays without a warning.
    const Case cases[] = {
        {"60", "50", false},   {"60", "45.6", false},   {"60", "45.59", true},
        {"45.59", "50", true}, {"45.6", "45.6", false}, {"40", "100", true},
    };
    for (const Case& c : cases) {
        // f, D and c stay those of the worked example, because they alone decide N and so the
        // limit.
        const ArdPageState state = calculated({{"2.5", "12", "5920", c.backWall, c.depth, "5", "0"}});
        EXPECT_EQ(lineShown(state, "nearFieldWarning"), c.warned) << "T " << c.backWall << ", r " << c.depth;
        // Checked for the unwarned pairs too: the text is formed whether or not the line is shown.
        EXPECT_EQ(lineText(state, "nearFieldWarning"), warning("45.6"));
    }
}

// A calculation reads every field or none: with any one field empty, or a
// lone separator, the screen and its record stay as they were, on a fresh
// screen and after a completed calculation.
TEST(Ard, AFieldThatCannotBeReadChangesNothing)
{
    // Values that would be noticed if stored. Six of the seven differ from kWorked; c is 5920 in
    // both, so a stray write to it shows up on the fresh screen, where it is still 0.0.
    const Typed next{{"5", "10", "5920", "100", "40", "3", "10"}};
    for (const bool before : {false, true}) {
        for (std::size_t i = 0; i < next.texts.size(); ++i) {
            for (const char* unreadable : {"", ",", "."}) {
                // A new state for each combination, so that a value wrongly stored by one cannot
                // hide or cause a failure in the next.
                ArdPageState state;
                if (before)
                    enter(state, kWorked);
                // Copied after the optional first calculation and before the new texts are typed.
                // Taken later, it would hold the very changes the test looks for.
                const ArdPageState was = state;
                Typed typed = next;
                // Spoils one field and leaves the other six readable, so a calculation that stored
                // values while still reading would be caught by the fields ahead of the bad one.
                typed.texts[i] = unreadable;
                enter(state, typed);
                SCOPED_TRACE(testing::Message()
                             << (before ? "after the worked example, " : "fresh, ") << typed);
                // Remains false on a fresh screen and true after a completed calculation: a
                // refused one neither sets nor clears it.
                EXPECT_EQ(state.calculated, before);
                EXPECT_EQ(shown(state), shown(was));
                EXPECT_EQ(recordOf(state), recordOf(was));
                for (const auto& field : ArdPageState::fields) {
                    // The stored inputs are compared directly as well, since the screen's lines
                    // show them only after formatting. The std::get asks for a pointer to a double
                    // member, so a field of this screen that stored another type would need its
                    // own branch here.
                    const auto member = std::get<double ArdPageState::*>(field.value);
                    EXPECT_TRUE(sameDouble(state.*member, was.*member)) << field.name;
                }
                EXPECT_TRUE(sameDouble(state.gain, was.gain));
                EXPECT_TRUE(sameDouble(state.threeNearField, was.threeNearField));
                // The refused text itself must survive, so the user can correct it; what was typed
                // and what was calculated are separate.
                EXPECT_EQ(state.*ArdPageState::fields[i].text, unreadable) << "the field stays as typed";
            }
        }
    }
}

// A later calculation takes the advice and the warning away where it gives none.
TEST(Ard, TheSentenceAndTheWarningFollowEachCalculation)
{
    ArdPageState state = calculated({{"5", "10", "5920", "100", "40", "3", "0"}});
    // Both lines have to be visible first, or finding them hidden after the next calculation would
    // prove nothing. Hence ASSERT here and EXPECT afterwards.
    ASSERT_TRUE(lineShown(state, "sentenceText"));
    ASSERT_TRUE(lineShown(state, "nearFieldWarning"));
    // With zeros λ is NaN, and so are ΔV and 3N. A comparison with NaN is false, so neither the
    // advice nor the warning applies.
    enter(state, {{"0", "0", "0", "0", "0", "0", "0"}});
    EXPECT_FALSE(lineShown(state, "sentenceText"));
    EXPECT_FALSE(lineShown(state, "nearFieldWarning"));
    // Goes on with the same state, to show that the sentence comes back after a calculation
    // without one.
    enter(state, kWorked);
    EXPECT_EQ(lineText(state, "sentenceText"), raise + "19.88 дБ");
    EXPECT_FALSE(lineShown(state, "nearFieldWarning"));
}

TEST(Ard, TheRecordIsTheLastCalculation)
{
    ArdPageState state = calculated({{"5", "10", "5920", "100", "40", "3", "0"}});
    // Typed after the calculation: not in the record.
    type(state.depthController, "80");
    // The depth line keeps 40.0, the value calculated with, although the field now holds 80. The
    // record also drops the padding of the screen's lines: "ΔV = -0.0 - (-9.99) = " loses its last
    // space and " 9.99 дБ " both of its own.
    const RecordLines expected{
        "Настройка чувствительности по донному сигналу (АРД-диаграмма для дальней зоны)",
        "Исходные данные:",
        "Частота ПЭП f, МГц: 5.0",
        "Диаметр пьезоэлемента D, мм: 10.0",
        "Скорость продольной волны c, м/с: 5920.0",
        "Толщина изделия T, мм: 100.0",
        "Расстояние r до контролируемого сечения, мм: 40.0",
        "Эквивалентная площадь S по НТД, мм²: 3.0",
        "Коэффициент затухания δ, дБ/м: 0.0",
        "Результат:",
        "λ = c / (1000 * f) = 5920.0 / (1000 * 5.0) = 1.184 мм",
        "N = D² / (4 * λ) = 10.0² / (4 * 1.184) = 21.11 мм",
        "20*lg(2*S*T / (λ*r²)) = 20*lg(2*3.0*100.0 / (1.184*40.0²)) = -9.99 дБ",
        "2*δ*(r - T)/1000 = 2*0.0*(40.0 - 100.0)/1000 = -0.0 дБ",
        "ΔV = -0.0 - (-9.99) =",
        "9.99 дБ",
        raise + "9.99 дБ",
        "Диаметр плоскодонного отверстия той же площади d = √(4*S/π) = √(4*3.0/π) = 1.95 мм",
        warning("63.33")};
    EXPECT_EQ(recordOf(state), expected);

    // No number, no sentence: the warning follows the result's lines.
    const RecordLines lines = recordOf(calculated({{"2.5", "12", "5920", "60", "0", "0", "0"}}));
    // ASSERT, because the indexing below needs these 18 lines. The missing sentence leaves no
    // blank entry: the hole diameter moves up from index 17 to 16 and the warning from 18 to 17.
    ASSERT_EQ(lines.size(), expected.size() - 1);
    EXPECT_EQ(lines[15], "NaN дБ");
    EXPECT_EQ(lines[16], "Диаметр плоскодонного отверстия той же площади d = √(4*S/π) = √(4*0.0/π) = 0.0 мм");
    EXPECT_EQ(lines[17], warning("45.6"));
}

} // namespace
