#include "perekhod.h"
#include "typing.h"

#include "screen_lines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>

namespace {

using ekhometron::lineShown;
using ekhometron::lineText;
using ekhometron::PerekhodPageState;
using ekhometron::RecordLines;
using ekhometron::recordOf;

// What the screen shows under "Результат:", in one value; no sentence where
// it stands hidden.
struct Shown
{
    std::string gainLine;
    std::string distanceLine;
    std::string attenuationLine;
    std::string transferLine;
    std::string result;
    std::optional<std::string> sentence;

    bool operator==(const Shown&) const = default;
};

Shown shown(const PerekhodPageState& state)
{
    return {lineText(state, "gainDiffFormulaText"),
            lineText(state, "distanceFormulaText"),
            lineText(state, "attenuationFormulaText"),
            lineText(state, "transferFormulaText"),
            lineText(state, "transferResult"),
            lineShown(state, "sentenceText") ? std::optional(lineText(state, "sentenceText")) : std::nullopt};
}

void PrintTo(const Shown& s, std::ostream* os)
{
    *os << "{\"" << s.gainLine << "\", \"" << s.distanceLine << "\", \"" << s.attenuationLine << "\", \""
        << s.transferLine << "\", \"" << s.result << "\", "
        << (s.sentence ? "\"" + *s.sentence + "\"" : "none") << "}";
}

// The fields in screen order, which is the order they are read in.
struct Typed
{
    const char* gainBlock;
    const char* pathBlock;
    const char* gainPart;
    const char* pathPart;
    const char* attenuation;
};

std::ostream& operator<<(std::ostream& os, const Typed& t)
{
    return os << "V0 \"" << t.gainBlock << "\" at \"" << t.pathBlock << "\", Vi \"" << t.gainPart
              << "\" at \"" << t.pathPart << "\", attenuation \"" << t.attenuation << "\"";
}

void enter(PerekhodPageState& state, const Typed& typed)
{
    ekhometron_tests::type(state.gainBlockController, typed.gainBlock);
    ekhometron_tests::type(state.pathBlockController, typed.pathBlock);
    ekhometron_tests::type(state.gainPartController, typed.gainPart);
    ekhometron_tests::type(state.pathPartController, typed.pathPart);
    ekhometron_tests::type(state.attenuationController, typed.attenuation);
    state.calculate();
}

const std::string raise = "Увеличьте чувствительность дефектоскопа на ";
const std::string lower = "Уменьшите чувствительность дефектоскопа на ";
const std::string noChange = "Изменение чувствительности дефектоскопа не требуется";

TEST(Perekhod, FreshScreen)
{
    // The transfer starts at zero, which is no advice yet.
    const PerekhodPageState state;
    EXPECT_EQ(shown(state), (Shown{"Vи - V₀ = 0.0 - 0.0 = 0.0 дБ", "20*lg(sи/s₀) = 20*lg(0.0/0.0) = 0.0 дБ",
                                   "2*δ*(sи - s₀)/1000 = 2*0.0*(0.0 - 0.0)/1000 = 0.0 дБ",
                                   "ΔA = 0.0 - (0.0) - (0.0) = ", " 0.0 дБ ", std::nullopt}));
}

TEST(Perekhod, CalculatedScreens)
{
    struct Case
    {
        Typed typed;
        Shown expected;
        double transferAbs;
    };
    const Case cases[] = {
        // The part is thicker and attenuates: of its 8 dB, 6.22 are the transfer.
        {{"32", "50", "40", "60", "10"},
         {"Vи - V₀ = 40.0 - 32.0 = 8.0 дБ", "20*lg(sи/s₀) = 20*lg(60.0/50.0) = 1.58 дБ",
          "2*δ*(sи - s₀)/1000 = 2*10.0*(60.0 - 50.0)/1000 = 0.2 дБ",
          "ΔA = 8.0 - (1.58) - (0.2) = ", " 6.22 дБ ", raise + "6.22 дБ"},
         6.22},
        // The same path: the gain difference is the transfer.
        {{"30", "80", "34", "80", "0"},
         {"Vи - V₀ = 34.0 - 30.0 = 4.0 дБ", "20*lg(sи/s₀) = 20*lg(80.0/80.0) = 0.0 дБ",
          "2*δ*(sи - s₀)/1000 = 2*0.0*(80.0 - 80.0)/1000 = 0.0 дБ", "ΔA = 4.0 - (0.0) - (0.0) = ", " 4.0 дБ ",
          raise + "4.0 дБ"},
         4.0},
        // The part takes less gain than the block: lower by the magnitude.
        {{"40", "50", "38", "50", "0"},
         {"Vи - V₀ = 38.0 - 40.0 = -2.0 дБ", "20*lg(sи/s₀) = 20*lg(50.0/50.0) = 0.0 дБ",
          "2*δ*(sи - s₀)/1000 = 2*0.0*(50.0 - 50.0)/1000 = 0.0 дБ",
          "ΔA = -2.0 - (0.0) - (0.0) = ", " -2.0 дБ ", lower + "2.0 дБ"},
         2.0},
        // The distance explains all of it.
        {{"40", "50", "41.58", "60", "0"},
         {"Vи - V₀ = 41.58 - 40.0 = 1.58 дБ", "20*lg(sи/s₀) = 20*lg(60.0/50.0) = 1.58 дБ",
          "2*δ*(sи - s₀)/1000 = 2*0.0*(60.0 - 50.0)/1000 = 0.0 дБ",
          "ΔA = 1.58 - (1.58) - (0.0) = ", " 0.0 дБ ", noChange},
         0.0},
        // A gain difference that rounds to -0.0 needs no change either.
        {{"40,001", "50", "40", "50", "0"},
         {"Vи - V₀ = 40.0 - 40.001 = -0.0 дБ", "20*lg(sи/s₀) = 20*lg(50.0/50.0) = 0.0 дБ",
          "2*δ*(sи - s₀)/1000 = 2*0.0*(50.0 - 50.0)/1000 = 0.0 дБ",
          "ΔA = -0.0 - (0.0) - (0.0) = ", " -0.0 дБ ", noChange},
         0.0},
        // The terms as shown make the result: 5.0 - 1.02 - 0.03 is 3.95, the
        // unrounded 5 - 1.0231 - 0.033 would give 3.94.
        {{"30", "40", "35", "45", "3.3"},
         {"Vи - V₀ = 35.0 - 30.0 = 5.0 дБ", "20*lg(sи/s₀) = 20*lg(45.0/40.0) = 1.02 дБ",
          "2*δ*(sи - s₀)/1000 = 2*3.3*(45.0 - 40.0)/1000 = 0.03 дБ",
          "ΔA = 5.0 - (1.02) - (0.03) = ", " 3.95 дБ ", raise + "3.95 дБ"},
         3.95},
        // No path in the block: an infinite distance term, lower by Infinity.
        {{"32", "0", "40", "60", "10"},
         {"Vи - V₀ = 40.0 - 32.0 = 8.0 дБ", "20*lg(sи/s₀) = 20*lg(60.0/0.0) = Infinity дБ",
          "2*δ*(sи - s₀)/1000 = 2*10.0*(60.0 - 0.0)/1000 = 1.2 дБ",
          "ΔA = 8.0 - (Infinity) - (1.2) = ", " -Infinity дБ ", lower + "Infinity дБ"},
         INFINITY},
        // No path in the part: raise by Infinity.
        {{"32", "50", "40", "0", "10"},
         {"Vи - V₀ = 40.0 - 32.0 = 8.0 дБ", "20*lg(sи/s₀) = 20*lg(0.0/50.0) = -Infinity дБ",
          "2*δ*(sи - s₀)/1000 = 2*10.0*(0.0 - 50.0)/1000 = -1.0 дБ",
          "ΔA = 8.0 - (-Infinity) - (-1.0) = ", " Infinity дБ ", raise + "Infinity дБ"},
         INFINITY},
        // Neither: 0/0, no number and no sentence.
        {{"32", "0", "40", "0", "10"},
         {"Vи - V₀ = 40.0 - 32.0 = 8.0 дБ", "20*lg(sи/s₀) = 20*lg(0.0/0.0) = NaN дБ",
          "2*δ*(sи - s₀)/1000 = 2*10.0*(0.0 - 0.0)/1000 = 0.0 дБ", "ΔA = 8.0 - (NaN) - (0.0) = ", " NaN дБ ",
          std::nullopt},
         NAN},
    };
    for (const Case& c : cases) {
        PerekhodPageState state;
        enter(state, c.typed);
        EXPECT_EQ(shown(state), c.expected) << c.typed;
        if (std::isnan(c.transferAbs)) {
            EXPECT_TRUE(std::isnan(state.transferAbs)) << c.typed;
        } else {
            EXPECT_EQ(state.transferAbs, c.transferAbs) << c.typed;
            EXPECT_FALSE(std::signbit(state.transferAbs)) << c.typed;
        }
    }
}

TEST(Perekhod, AFieldThatCannotBeReadChangesNothing)
{
    // After the first worked example, the third typed with one field in turn
    // empty or a lone separator: the screen, its sentence and its record
    // still say the first.
    const Typed third{"40", "50", "38", "50", "0"};
    PerekhodPageState first;
    enter(first, {"32", "50", "40", "60", "10"});
    ASSERT_EQ(shown(first).sentence, raise + "6.22 дБ");
    for (std::size_t i = 0; i < PerekhodPageState::fields.size(); ++i) {
        for (const char* unreadable : {"", ","}) {
            PerekhodPageState state;
            enter(state, {"32", "50", "40", "60", "10"});
            Typed typed = third;
            const char** texts[] = {&typed.gainBlock, &typed.pathBlock, &typed.gainPart, &typed.pathPart,
                                    &typed.attenuation};
            *texts[i] = unreadable;
            enter(state, typed);
            EXPECT_EQ(shown(state), shown(first)) << typed;
            EXPECT_EQ(recordOf(state), recordOf(first)) << typed;
        }
    }
}

TEST(Perekhod, TheRecordIsTheLastCalculation)
{
    PerekhodPageState state;
    enter(state, {"32", "50", "40", "60", "10"});
    // Typed after the calculation: not in the record.
    ekhometron_tests::type(state.pathPartController, "70");
    const RecordLines expected{"Поправка на переход от настроечного образца к изделию",
                               "Исходные данные:",
                               "Усиление для сигнала в настроечном образце V₀, дБ: 32.0",
                               "Расстояние до донной поверхности образца s₀, мм: 50.0",
                               "Усиление для сигнала в изделии Vи, дБ: 40.0",
                               "Расстояние до донной поверхности изделия sи, мм: 60.0",
                               "Коэффициент затухания δ, дБ/м: 10.0",
                               "Результат:",
                               "Vи - V₀ = 40.0 - 32.0 = 8.0 дБ",
                               "20*lg(sи/s₀) = 20*lg(60.0/50.0) = 1.58 дБ",
                               "2*δ*(sи - s₀)/1000 = 2*10.0*(60.0 - 50.0)/1000 = 0.2 дБ",
                               "ΔA = 8.0 - (1.58) - (0.2) =",
                               "6.22 дБ",
                               "Увеличьте чувствительность дефектоскопа на 6.22 дБ"};
    EXPECT_EQ(recordOf(state), expected);

    // No number, no sentence: the record ends with the result, as the screen does.
    enter(state, {"32", "0", "40", "0", "10"});
    const RecordLines lines = recordOf(state);
    ASSERT_EQ(lines.size(), expected.size() - 1);
    EXPECT_EQ(lines.back(), "NaN дБ");
}

} // namespace
