/*
 * Checks the near-field length and the two beam half-angles that a screen derives from a diameter,
 * a frequency and a velocity. The texts are typed into a BlizhnyayaZonaPageState, calculate()
 * turns them into stored numbers, and the tests compare those numbers, the seven lines built from
 * them and the record. The wavelength is rounded before the other results use it, so its rounding
 * shows in them. A sine above 1 or a division by zero yields NaN or Infinity and is displayed as
 * such.
 */
#include "blizhnyayazona.h"
#include "typing.h"

#include "record.h"
#include "screen_lines.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

namespace ekhometron {
namespace {

// NaN comes from an arcsine of more than 1 as well as from 0 / 0, so it can appear with quite
// ordinary inputs, such as a small probe at a low frequency.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Bitwise equality, so that 0.0 and -0.0 differ and NaN equals NaN.
testing::AssertionResult sameDouble(double actual, double expected)
{
    // The bits tell -0.0 from 0.0, which == does not. NaN needs the second test, since it never
    // equals itself and its bits may vary. Finite values must match exactly, so the expected
    // decimals also fix how far a result is rounded.
    if (std::bit_cast<std::uint64_t>(actual) == std::bit_cast<std::uint64_t>(expected) ||
        (std::isnan(actual) && std::isnan(expected)))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "got " << actual << ", expected " << expected;
}

using ekhometron_tests::type;

// Takes three texts of the same type, so a wrong order compiles without a word: diameter,
// frequency, velocity. It leaves the results alone until calculate() is called, which lets a test
// type into a state and look at what has not changed.
void typeAll(BlizhnyayaZonaPageState& state, const char* diameter, const char* frequency,
             const char* velocity)
{
    type(state.diameterController, diameter);
    type(state.frequencyController, frequency);
    type(state.velocityController, velocity);
}

BlizhnyayaZonaPageState calculated(const char* diameter, const char* frequency, const char* velocity)
{
    // If calculate() refuses a text, the returned state still shows its initial zeros.
    BlizhnyayaZonaPageState state;
    typeAll(state, diameter, frequency, velocity);
    state.calculate();
    return state;
}

struct Shown
{
    // Formulas and results are separate lines on the screen, and the order here must match both
    // shown() and the expected values, which are filled by position.
    std::string wavelength;
    std::string nearFieldFormula;
    std::string nearField;
    std::string halfAngle6Formula;
    std::string halfAngle6;
    std::string halfAngle0Formula;
    std::string halfAngle0;

    bool operator==(const Shown&) const = default;
};

// Lets GoogleTest print one line of the screen per row, so that a differing formula can be found
// by eye. It is looked up through the namespace of Shown.
void PrintTo(const Shown& s, std::ostream* os)
{
    *os << '\n'
        << s.wavelength << '\n'
        << s.nearFieldFormula << '\n'
        << s.nearField << '\n'
        << s.halfAngle6Formula << '\n'
        << s.halfAngle6 << '\n'
        << s.halfAngle0Formula << '\n'
        << s.halfAngle0;
}

Shown shown(const BlizhnyayaZonaPageState& state)
{
    // Takes the lines with their padding: an angle has one space before it and two after the
    // degree sign. The record drops these spaces, the screen does not.
    return {lineText(state, "wavelengthFormulaText"), lineText(state, "nearFieldFormulaText"),
            lineText(state, "nearFieldResult"),       lineText(state, "halfAngle6FormulaText"),
            lineText(state, "halfAngle6Result"),      lineText(state, "halfAngle0FormulaText"),
            lineText(state, "halfAngle0Result")};
}

TEST(BlizhnyayaZonaTest, FreshScreenShowsZeros)
{
    const BlizhnyayaZonaPageState state;
    // Nothing has been divided yet: these are initial values, so the lines end in 0.0. Typing
    // three zeros and calculating gives NaN instead, as the case "nothing at all" shows.
    EXPECT_EQ(shown(state), (Shown{"λ = c / (1000 * f) = 0.0 / (1000 * 0.0) = 0.0 мм",
                                   "N = D² / (4 * λ) = 0.0² / (4 * 0.0) =", " 0.0 мм ",
                                   "θ = arcsin(0.514 * λ / D) = arcsin(0.514 * 0.0 / 0.0) =", " 0.0 °  ",
                                   "θ₀ = arcsin(1.22 * λ / D) = arcsin(1.22 * 0.0 / 0.0) =", " 0.0 °  "}));
}

TEST(BlizhnyayaZonaTest, CompleteCalculations)
{
    struct Case
    {
        const char* name;
        const char* diameter;
        const char* frequency;
        const char* velocity;
        // Rounded to four decimals; the other three results are rounded to two.
        double wavelength;
        double nearField;
        double halfAngle6;
        double halfAngle0;
    };
    // The first case in steps: λ = 5900 / 2500 = 2.36 and N = 144 / 9.44 = 15.25; the sines are
    // 0.514 * 2.36 / 12 = 0.1011 and 1.22 * 2.36 / 12 = 0.2399, which give 5.8° and 13.88°.
    // Without a frequency λ is infinite, so N is 0 and both sines are out of range. In the last
    // case λ = 0.0000001 is kept as 0, so N becomes infinite, where the unrounded λ would give
    // 250000000.
    const Case cases[] = {
        {"12 mm, 2.5 MHz, steel longitudinal", "12", "2.5", "5900", 2.36, 15.25, 5.8, 13.88},
        // λ = 1.4444… is rounded to 1.4444 first: from the unrounded λ the
        // half-angles would be 5.33 and 12.73.
        {"8 mm, 2,25 MHz, steel shear: the rounded wavelength is the one used", "8", "2,25", "3250", 1.4444,
         11.08, 5.32, 12.72},
        // Immersion probes, whose wavelength in water needs its fourth digit
        // (to three, N would be 543.06 and 170.86, θ₀ 23.65).
        {"25.4 mm, 5 MHz, water", "25.4", "5", "1483", 0.2966, 543.8, 0.34, 0.82},
        {"6.35 mm, 25 MHz, water", "6.35", "25", "1480", 0.0592, 170.28, 0.27, 0.65},
        {"8 mm, 2.25 MHz, steel longitudinal", "8", "2.25", "5920", 2.6311, 6.08, 9.73, 23.66},
        // 0.514 × 5.9 / 3 and 1.22 × 5.9 / 3 are both above 1.
        {"a sine above 1", "3", "1", "5900", 5.9, 0.38, kNaN, kNaN},
        // 0.514 × 5.9 / 6 is below 1, 1.22 × 5.9 / 6 is not: only θ₀ is NaN.
        {"only the first zero beyond the sine's range", "6", "1", "5900", 5.9, 1.53, 30.36, kNaN},
        {"no frequency", "12", "0", "5900", kInfinity, 0.0, kNaN, kNaN},
        {"no diameter", "0", "2.5", "5900", 2.36, 0.0, kNaN, kNaN},
        {"no velocity", "12", "2.5", "0", 0.0, kInfinity, 0.0, 0.0},
        {"nothing at all", "0", "0", "0", kNaN, kNaN, kNaN, kNaN},
        // 0.01 / 100000 rounds to a wavelength of 0 mm.
        {"a wavelength below the last digit", "10", "100", "0.01", 0.0, kInfinity, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BlizhnyayaZonaPageState state = calculated(c.diameter, c.frequency, c.velocity);
        // One check for each number, so a failure tells at which step the calculation went astray;
        // a wrong wavelength usually brings down the ones after it.
        EXPECT_TRUE(sameDouble(state.wavelength, c.wavelength));
        EXPECT_TRUE(sameDouble(state.nearField, c.nearField));
        EXPECT_TRUE(sameDouble(state.halfAngle6, c.halfAngle6));
        EXPECT_TRUE(sameDouble(state.halfAngle0, c.halfAngle0));
    }
}

TEST(BlizhnyayaZonaTest, TheShownTexts)
{
    struct Case
    {
        const char* name;
        const char* diameter;
        const char* frequency;
        const char* velocity;
        Shown shown;
    };
    // These cases cover the formatting: whole numbers gain ".0", a typed comma comes out as a
    // point, and NaN and Infinity stand in the place of a number with the unit still after them.
    // The formulas show the rounded λ, 1.4444, which is the value the angles are computed from.
    const Case cases[] = {
        {"worked example",
         "12",
         "2.5",
         "5900",
         {"λ = c / (1000 * f) = 5900.0 / (1000 * 2.5) = 2.36 мм", "N = D² / (4 * λ) = 12.0² / (4 * 2.36) =",
          " 15.25 мм ", "θ = arcsin(0.514 * λ / D) = arcsin(0.514 * 2.36 / 12.0) =", " 5.8 °  ",
          "θ₀ = arcsin(1.22 * λ / D) = arcsin(1.22 * 2.36 / 12.0) =", " 13.88 °  "}},
        {"a comma in the frequency",
         "8",
         "2,25",
         "3250",
         {"λ = c / (1000 * f) = 3250.0 / (1000 * 2.25) = 1.4444 мм",
          "N = D² / (4 * λ) = 8.0² / (4 * 1.4444) =", " 11.08 мм ",
          "θ = arcsin(0.514 * λ / D) = arcsin(0.514 * 1.4444 / 8.0) =", " 5.32 °  ",
          "θ₀ = arcsin(1.22 * λ / D) = arcsin(1.22 * 1.4444 / 8.0) =", " 12.72 °  "}},
        {"a sine above 1",
         "3",
         "1",
         "5900",
         {"λ = c / (1000 * f) = 5900.0 / (1000 * 1.0) = 5.9 мм", "N = D² / (4 * λ) = 3.0² / (4 * 5.9) =",
          " 0.38 мм ", "θ = arcsin(0.514 * λ / D) = arcsin(0.514 * 5.9 / 3.0) =", " NaN °  ",
          "θ₀ = arcsin(1.22 * λ / D) = arcsin(1.22 * 5.9 / 3.0) =", " NaN °  "}},
        {"no frequency",
         "12",
         "0",
         "5900",
         {"λ = c / (1000 * f) = 5900.0 / (1000 * 0.0) = Infinity мм",
          "N = D² / (4 * λ) = 12.0² / (4 * Infinity) =", " 0.0 мм ",
          "θ = arcsin(0.514 * λ / D) = arcsin(0.514 * Infinity / 12.0) =", " NaN °  ",
          "θ₀ = arcsin(1.22 * λ / D) = arcsin(1.22 * Infinity / 12.0) =", " NaN °  "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(shown(calculated(c.diameter, c.frequency, c.velocity)), c.shown);
    }
}

TEST(BlizhnyayaZonaTest, NothingReadOnAFreshScreenChangesNothing)
{
    BlizhnyayaZonaPageState state;
    // The empty diameter makes the set unreadable, while the frequency and the velocity are good.
    // Had either been stored, the wavelength formula would show 2.5 or 5900.0 in place of 0.0.
    typeAll(state, "", "2.5", "5900");
    state.calculate();
    EXPECT_EQ(shown(state), shown(BlizhnyayaZonaPageState{}));
}

// The record is the calculation: the inputs as stored, not as the fields now
// hold them, and the screen's result lines without their padding.
TEST(BlizhnyayaZonaTest, RecordLines)
{
    BlizhnyayaZonaPageState state = calculated("12", "2,5", "5900");
    // Typed without a new calculation, so the record below must still say 12.0.
    type(state.diameterController, "20");
    const RecordLines expected{
        "Длина ближней зоны и угол раскрытия диаграммы направленности ПЭП с круглым пьезоэлементом",
        "Исходные данные:",
        "Диаметр пьезоэлемента D, мм: 12.0",
        "Частота ПЭП f, МГц: 2.5",
        "Скорость ультразвуковой волны c, м/с: 5900.0",
        "Результат:",
        "λ = c / (1000 * f) = 5900.0 / (1000 * 2.5) = 2.36 мм",
        "Длина ближней зоны:",
        "N = D² / (4 * λ) = 12.0² / (4 * 2.36) =",
        "15.25 мм",
        "Половина угла раскрытия по уровню -6 дБ (эхо-метод):",
        "θ = arcsin(0.514 * λ / D) = arcsin(0.514 * 2.36 / 12.0) =",
        "5.8 °",
        "Половина угла раскрытия до первого нуля:",
        "θ₀ = arcsin(1.22 * λ / D) = arcsin(1.22 * 2.36 / 12.0) =",
        "13.88 °"};
    EXPECT_EQ(recordOf(state), expected);
}

TEST(BlizhnyayaZonaTest, RecordOfASineAboveOne)
{
    const RecordLines lines = recordOf(calculated("3", "1", "5900"));
    // Out-of-range angles keep their lines, so the record has the same 16 entries as a complete
    // one. ASSERT stops the test before the indexing if it does not. Indices 9, 12 and 15 are the
    // near field and the two half-angles.
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines[9], "0.38 мм");
    EXPECT_EQ(lines[12], "NaN °");
    EXPECT_EQ(lines[15], "NaN °");
}

} // namespace
} // namespace ekhometron
