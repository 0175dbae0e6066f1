#include "koordinaty.h"
#include "record.h"
#include "screen_fields.h"
#include "screen_lines.h"
#include "typing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>

namespace {

using ekhometron::KoordinatyPageState;
using ekhometron::lineShown;
using ekhometron::lineText;
using ekhometron::recordOf;

// What the screen shows, in one value, so a case compares everything at once.
// The line of the reflections is absent while they are not a number.
struct Shown
{
    std::string beamDepthLine;
    std::string surfaceDistanceLine;
    std::optional<std::string> reflections;
    std::string depth;
    std::string surfaceDistance;
    std::string edgeDistance;
    std::string halfSkipLine;
    std::string fullSkipLine;

    bool operator==(const Shown&) const = default;
};

Shown shown(const KoordinatyPageState& state)
{
    return {lineText(state, "beamDepthFormulaText"),
            lineText(state, "surfaceDistanceFormulaText"),
            lineShown(state, "reflectionsText") ? std::optional(lineText(state, "reflectionsText"))
                                                : std::nullopt,
            lineText(state, "depthResult"),
            lineText(state, "surfaceDistanceResult"),
            lineText(state, "edgeDistanceResult"),
            lineText(state, "halfSkipFormulaText"),
            lineText(state, "fullSkipFormulaText")};
}

void PrintTo(const Shown& s, std::ostream* os)
{
    *os << "{\"" << s.beamDepthLine << "\", \"" << s.surfaceDistanceLine << "\", "
        << (s.reflections ? "\"" + *s.reflections + "\"" : std::string("none")) << ", \"" << s.depth
        << "\", \"" << s.surfaceDistance << "\", \"" << s.edgeDistance << "\", \"" << s.halfSkipLine
        << "\", \"" << s.fullSkipLine << "\"}";
}

// The fields in the order the screen shows them, which is also their reading order.
struct Typed
{
    const char* alpha;
    const char* thickness;
    const char* path;
    const char* arrow;
};

std::ostream& operator<<(std::ostream& os, const Typed& t)
{
    return os << "\"" << t.alpha << "\" / \"" << t.thickness << "\" / \"" << t.path << "\" / \"" << t.arrow
              << "\"";
}

using ekhometron_tests::type;

void enter(KoordinatyPageState& state, const Typed& typed)
{
    type(state.alphaController, typed.alpha);
    type(state.thicknessController, typed.thickness);
    type(state.pathController, typed.path);
    type(state.arrowController, typed.arrow);
    state.calculate();
}

KoordinatyPageState calculated(const Typed& typed)
{
    KoordinatyPageState state;
    enter(state, typed);
    return state;
}

std::string count(int reflections)
{
    return "Число отражений луча от поверхностей изделия до отражателя: " + std::to_string(reflections);
}

TEST(Koordinaty, FreshScreen)
{
    // No reflections before the first calculation, so no line for them.
    const KoordinatyPageState state;
    EXPECT_TRUE(std::isnan(state.reflections));
    EXPECT_FALSE(lineShown(state, "angleLimitText"));
    EXPECT_EQ(shown(state),
              (Shown{"h = r * cos α = 0.0 * cos 0.0° = 0.0 мм", "L = r * sin α = 0.0 * sin 0.0° = 0.0 мм",
                     std::nullopt, " 0.0 мм ", " 0.0 мм ", " 0.0 мм ",
                     "Половина шага прозвучивания T * tg α = 0.0 * tg 0.0° = 0.0 мм",
                     "Шаг прозвучивания 2 * T * tg α = 2 * 0.0 * tg 0.0° = 0.0 мм"}));
}

TEST(Koordinaty, CalculatedScreens)
{
    struct Case
    {
        Typed typed;
        Shown expected;
    };
    const Case cases[] = {
        // Once reflected from the lower surface: H = 2T − h.
        {{"65", "20", "60", "12"},
         {"h = r * cos α = 60.0 * cos 65.0° = 25.36 мм", "L = r * sin α = 60.0 * sin 65.0° = 54.38 мм",
          count(1), " 14.64 мм ", " 54.38 мм ", " 42.38 мм ",
          "Половина шага прозвучивания T * tg α = 20.0 * tg 65.0° = 42.89 мм",
          "Шаг прозвучивания 2 * T * tg α = 2 * 20.0 * tg 65.0° = 85.78 мм"}},
        // Three reflections: H = 4T − h. tan 45° is just below 1 in doubles,
        // and the skips still round to whole millimetres.
        {{"45", "10", "50", "8"},
         {"h = r * cos α = 50.0 * cos 45.0° = 35.36 мм", "L = r * sin α = 50.0 * sin 45.0° = 35.36 мм",
          count(3), " 4.64 мм ", " 35.36 мм ", " 27.36 мм ",
          "Половина шага прозвучивания T * tg α = 10.0 * tg 45.0° = 10.0 мм",
          "Шаг прозвучивания 2 * T * tg α = 2 * 10.0 * tg 45.0° = 20.0 мм"}},
        // The direct beam: H = h.
        {{"70", "30", "40", "10"},
         {"h = r * cos α = 40.0 * cos 70.0° = 13.68 мм", "L = r * sin α = 40.0 * sin 70.0° = 37.59 мм",
          count(0), " 13.68 мм ", " 37.59 мм ", " 27.59 мм ",
          "Половина шага прозвучивания T * tg α = 30.0 * tg 70.0° = 82.42 мм",
          "Шаг прозвучивания 2 * T * tg α = 2 * 30.0 * tg 70.0° = 164.85 мм"}},
        // The reflector right on the lower surface: h = T exactly (cos 60° is
        // a bit above 0.5, and h is rounded before it is divided). The beam
        // reaches it before it is reflected there.
        {{"60", "10", "20", "0"},
         {"h = r * cos α = 20.0 * cos 60.0° = 10.0 мм", "L = r * sin α = 20.0 * sin 60.0° = 17.32 мм",
          count(0), " 10.0 мм ", " 17.32 мм ", " 17.32 мм ",
          "Половина шага прозвучивания T * tg α = 10.0 * tg 60.0° = 17.32 мм",
          "Шаг прозвучивания 2 * T * tg α = 2 * 10.0 * tg 60.0° = 34.64 мм"}},
        // Twice reflected, with commas and fractions: H = h − 2T.
        {{"65,5", "12,5", "80.25", "9.5"},
         {"h = r * cos α = 80.25 * cos 65.5° = 33.28 мм", "L = r * sin α = 80.25 * sin 65.5° = 73.02 мм",
          count(2), " 8.28 мм ", " 73.02 мм ", " 63.52 мм ",
          "Половина шага прозвучивания T * tg α = 12.5 * tg 65.5° = 27.43 мм",
          "Шаг прозвучивания 2 * T * tg α = 2 * 12.5 * tg 65.5° = 54.86 мм"}},
        // An arrow longer than L: the reflector lies under the probe.
        {{"45", "20", "10", "12"},
         {"h = r * cos α = 10.0 * cos 45.0° = 7.07 мм", "L = r * sin α = 10.0 * sin 45.0° = 7.07 мм",
          count(0), " 7.07 мм ", " 7.07 мм ", " -4.93 мм ",
          "Половина шага прозвучивания T * tg α = 20.0 * tg 45.0° = 20.0 мм",
          "Шаг прозвучивания 2 * T * tg α = 2 * 20.0 * tg 45.0° = 40.0 мм"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shown(calculated(c.typed)), c.expected) << c.typed;
}

// Where the wall folds no beam the count and H are NaN, and the screen has
// no line for the count; everything else is computed as ever.
TEST(Koordinaty, NoReflectionsWithoutAWallToFoldTheBeam)
{
    struct Case
    {
        Typed typed;
        Shown expected;
    };
    const Case cases[] = {
        // A zero thickness: h / 0 is Infinity.
        {{"65", "0", "60", "12"},
         {"h = r * cos α = 60.0 * cos 65.0° = 25.36 мм", "L = r * sin α = 60.0 * sin 65.0° = 54.38 мм",
          std::nullopt, " NaN мм ", " 54.38 мм ", " 42.38 мм ",
          "Половина шага прозвучивания T * tg α = 0.0 * tg 65.0° = 0.0 мм",
          "Шаг прозвучивания 2 * T * tg α = 2 * 0.0 * tg 65.0° = 0.0 мм"}},
        // Nothing at all: 0 / 0 is NaN.
        {{"65", "0", "0", "0"},
         {"h = r * cos α = 0.0 * cos 65.0° = 0.0 мм", "L = r * sin α = 0.0 * sin 65.0° = 0.0 мм",
          std::nullopt, " NaN мм ", " 0.0 мм ", " 0.0 мм ",
          "Половина шага прозвучивания T * tg α = 0.0 * tg 65.0° = 0.0 мм",
          "Шаг прозвучивания 2 * T * tg α = 2 * 0.0 * tg 65.0° = 0.0 мм"}},
        // More than 1000 reflections: T 0.02 mm against h 20.03 mm, 1001.5 walls.
        {{"0", "0.02", "20.03", "0"},
         {"h = r * cos α = 20.03 * cos 0.0° = 20.03 мм", "L = r * sin α = 20.03 * sin 0.0° = 0.0 мм",
          std::nullopt, " NaN мм ", " 0.0 мм ", " 0.0 мм ",
          "Половина шага прозвучивания T * tg α = 0.02 * tg 0.0° = 0.0 мм",
          "Шаг прозвучивания 2 * T * tg α = 2 * 0.02 * tg 0.0° = 0.0 мм"}},
    };
    for (const Case& c : cases) {
        const KoordinatyPageState state = calculated(c.typed);
        EXPECT_EQ(shown(state), c.expected) << c.typed;
        EXPECT_TRUE(std::isnan(state.reflections)) << c.typed;
        EXPECT_TRUE(std::isnan(state.depth)) << c.typed;
    }
}

TEST(Koordinaty, EdgesOfTheReflections)
{
    struct Case
    {
        Typed typed;
        std::string beamDepthLine;
        int reflections;
        std::string depth;
    };
    const Case cases[] = {
        // 1000 reflections still count: 1000.5 walls.
        {{"0", "0.02", "20.01", "0"}, "h = r * cos α = 20.01 * cos 0.0° = 20.01 мм", 1000, " 0.01 мм "},
        // The reflector where the beam enters: nothing to reflect it yet.
        {{"45", "20", "0", "0"}, "h = r * cos α = 0.0 * cos 45.0° = 0.0 мм", 0, " 0.0 мм "},
        // A root indication, the commonest weld case: 28.28 × cos 45° rounds
        // to h = T, the lower surface reached by the direct beam.
        {{"45", "20", "28.28", "0"}, "h = r * cos α = 28.28 * cos 45.0° = 20.0 мм", 0, " 20.0 мм "},
        // Back at the upper surface after one reflection from the lower.
        {{"0", "10", "20", "0"}, "h = r * cos α = 20.0 * cos 0.0° = 20.0 мм", 1, " 0.0 мм "},
        // Ten walls exactly, the upper surface after nine reflections: H =
        // 10T − h, and 10 × 3.12 is a little above 31.2 in doubles.
        {{"0", "3.12", "31.2", "0"}, "h = r * cos α = 31.2 * cos 0.0° = 31.2 мм", 9, " 0.0 мм "},
        // Just below a whole wall the count is the whole wall's.
        {{"0", "10", "19.99", "0"}, "h = r * cos α = 19.99 * cos 0.0° = 19.99 мм", 1, " 0.01 мм "},
    };
    for (const Case& c : cases) {
        const KoordinatyPageState state = calculated(c.typed);
        EXPECT_EQ(lineText(state, "beamDepthFormulaText"), c.beamDepthLine) << c.typed;
        EXPECT_EQ(lineText(state, "reflectionsText"), count(c.reflections)) << c.typed;
        EXPECT_EQ(lineText(state, "depthResult"), c.depth) << c.typed;
    }
}

// From 90° up no beam enters the part: every result is NaN, and in place of
// the count the screen says why; the record says the same.
TEST(Koordinaty, AnglesFromNinetyDegreesUp)
{
    const std::string limit = "Угол ввода ПЭП должен быть меньше 90°";
    struct Case
    {
        const char* alpha;
        // α as the lines show it.
        std::string shownAlpha;
    };
    // 90° (where tan is finite and huge in doubles), just past it (where h
    // would round to −0), a beam going up (a negative h) and 650, a slip
    // for 65 (whose h would look plausible).
    const Case cases[] = {{"90", "90.0"}, {"90.01", "90.01"}, {"100", "100.0"}, {"650", "650.0"}};
    for (const Case& c : cases) {
        const KoordinatyPageState state = calculated({c.alpha, "20", "60", "12"});
        const std::string a = c.shownAlpha;
        EXPECT_EQ(shown(state), (Shown{"h = r * cos α = 60.0 * cos " + a + "° = NaN мм",
                                       "L = r * sin α = 60.0 * sin " + a + "° = NaN мм", std::nullopt,
                                       " NaN мм ", " NaN мм ", " NaN мм ",
                                       "Половина шага прозвучивания T * tg α = 20.0 * tg " + a + "° = NaN мм",
                                       "Шаг прозвучивания 2 * T * tg α = 2 * 20.0 * tg " + a + "° = NaN мм"}))
            << c.alpha;
        EXPECT_TRUE(lineShown(state, "angleLimitText")) << c.alpha;
        EXPECT_EQ(lineText(state, "angleLimitText"), limit);
        for (const double result : {state.beamDepth, state.surfaceDistance, state.reflections, state.depth,
                                    state.edgeDistance, state.halfSkip, state.fullSkip})
            EXPECT_TRUE(std::isnan(result)) << c.alpha;
    }

    KoordinatyPageState state = calculated({"100", "20", "60", "12"});
    EXPECT_EQ(ekhometron::joinRecord(recordOf(state)),
              "Координаты отражателя при контроле наклонным ПЭП\n"
              "Исходные данные:\n"
              "Угол ввода ПЭП α, °: 100.0\n"
              "Толщина сварного соединения T, мм: 20.0\n"
              "Расстояние по лучу r, мм: 60.0\n"
              "Стрела ПЭП n, мм: 12.0\n"
              "Результат:\n"
              "h = r * cos α = 60.0 * cos 100.0° = NaN мм\n"
              "L = r * sin α = 60.0 * sin 100.0° = NaN мм\n"
              "Угол ввода ПЭП должен быть меньше 90°\n"
              "Глубина залегания отражателя H:\n"
              "NaN мм\n"
              "Расстояние по поверхности от точки выхода луча L:\n"
              "NaN мм\n"
              "Расстояние по поверхности от передней грани ПЭП L - n:\n"
              "NaN мм\n"
              "Половина шага прозвучивания T * tg α = 20.0 * tg 100.0° = NaN мм\n"
              "Шаг прозвучивания 2 * T * tg α = 2 * 20.0 * tg 100.0° = NaN мм");

    // Just below 90° the beam still enters; an angle below 90 calculated
    // after one above takes the reason away again.
    enter(state, {"89.99", "20", "60", "12"});
    EXPECT_FALSE(lineShown(state, "angleLimitText"));
    EXPECT_EQ(lineText(state, "beamDepthFormulaText"), "h = r * cos α = 60.0 * cos 89.99° = 0.01 мм");
    EXPECT_EQ(lineText(state, "reflectionsText"), count(0));
    EXPECT_EQ(lineText(state, "halfSkipFormulaText"),
              "Половина шага прозвучивания T * tg α = 20.0 * tg 89.99° = 114591.56 мм");
}

// With the arrow left empty nothing is calculated: no depth of 0.0 under the
// typed angle and path, which would read as a surface indication. After the
// worked example, a new angle with the thickness cleared leaves the screen
// and its record at 65°.
TEST(Koordinaty, ACalculationThatCannotReadAFieldShowsNothingNew)
{
    KoordinatyPageState fresh;
    const Shown freshScreen = shown(fresh);
    enter(fresh, {"65", "20", "60", ""});
    EXPECT_FALSE(fresh.calculated);
    EXPECT_EQ(ekhometron::firstUnreadableField(fresh)->name, "arrow");
    EXPECT_EQ(shown(fresh), freshScreen);

    KoordinatyPageState state = calculated({"65", "20", "60", "12"});
    const Shown worked = shown(state);
    const ekhometron::RecordLines record = recordOf(state);
    enter(state, {"70", "", "60", "12"});
    EXPECT_EQ(ekhometron::firstUnreadableField(state)->name, "thickness");
    EXPECT_EQ(shown(state), worked);
    EXPECT_EQ(recordOf(state), record);
    EXPECT_EQ(record[2], "Угол ввода ПЭП α, °: 65.0");
}

// A later calculation that folds no beam takes the count away again.
TEST(Koordinaty, TheCountFollowsEachCalculation)
{
    KoordinatyPageState state = calculated({"65", "20", "60", "12"});
    ASSERT_TRUE(lineShown(state, "reflectionsText"));
    enter(state, {"65", "0", "60", "12"});
    EXPECT_FALSE(lineShown(state, "reflectionsText"));
    EXPECT_EQ(lineText(state, "reflectionsText"), "");
    EXPECT_EQ(lineText(state, "depthResult"), " NaN мм ");
    enter(state, {"45", "10", "50", "8"});
    EXPECT_EQ(lineText(state, "reflectionsText"), count(3));
    EXPECT_EQ(lineText(state, "depthResult"), " 4.64 мм ");
}

TEST(Koordinaty, Record)
{
    // Calculated, then a field typed anew without calculating: the record is
    // the calculation.
    KoordinatyPageState state = calculated({"65", "20", "60", "12"});
    type(state.pathController, "70");
    EXPECT_EQ(ekhometron::joinRecord(recordOf(state)),
              "Координаты отражателя при контроле наклонным ПЭП\n"
              "Исходные данные:\n"
              "Угол ввода ПЭП α, °: 65.0\n"
              "Толщина сварного соединения T, мм: 20.0\n"
              "Расстояние по лучу r, мм: 60.0\n"
              "Стрела ПЭП n, мм: 12.0\n"
              "Результат:\n"
              "h = r * cos α = 60.0 * cos 65.0° = 25.36 мм\n"
              "L = r * sin α = 60.0 * sin 65.0° = 54.38 мм\n"
              "Число отражений луча от поверхностей изделия до отражателя: 1\n"
              "Глубина залегания отражателя H:\n"
              "14.64 мм\n"
              "Расстояние по поверхности от точки выхода луча L:\n"
              "54.38 мм\n"
              "Расстояние по поверхности от передней грани ПЭП L - n:\n"
              "42.38 мм\n"
              "Половина шага прозвучивания T * tg α = 20.0 * tg 65.0° = 42.89 мм\n"
              "Шаг прозвучивания 2 * T * tg α = 2 * 20.0 * tg 65.0° = 85.78 мм");

    // No count where the screen shows none.
    const KoordinatyPageState flat = calculated({"65", "0", "60", "12"});
    const ekhometron::RecordLines lines = recordOf(flat);
    ASSERT_EQ(lines.size(), 17U);
    EXPECT_EQ(lines[8], "L = r * sin α = 60.0 * sin 65.0° = 54.38 мм");
    EXPECT_EQ(lines[9], "Глубина залегания отражателя H:");
    EXPECT_EQ(lines[10], "NaN мм");
}

} // namespace
