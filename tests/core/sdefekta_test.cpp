#include "record.h"
#include "screen_lines.h"
#include "sdefekta.h"
#include "typing.h"

#include "screen_lines.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using ekhometron::lineText;
using ekhometron::SdefektaPageState;

// What the screen shows, in one value, so a case compares everything at once.
struct Shown
{
    std::string substitution;
    std::string detectedArea;

    bool operator==(const Shown&) const = default;
};

Shown shown(const SdefektaPageState& state)
{
    return {lineText(state, "substitutionText"), lineText(state, "detectedAreaResult")};
}

void PrintTo(const Shown& s, std::ostream* os)
{
    *os << "{\"" << s.substitution << "\", \"" << s.detectedArea << "\"}";
}

void enter(SdefektaPageState& state, const char* area, const char* difference)
{
    state.areaController = area;
    state.differenceController = difference;
    state.calculate();
}

SdefektaPageState calculated(const char* area, const char* difference)
{
    SdefektaPageState state;
    enter(state, area, difference);
    return state;
}

TEST(Sdefekta, FreshScreen)
{
    const SdefektaPageState state;
    EXPECT_EQ(shown(state), (Shown{" = 0.0 * 10 (степень-(0.0/20)) =  ", " 0.0 мм²  "}));
}

TEST(Sdefekta, CalculatedScreens)
{
    struct Case
    {
        const char* area;
        const char* difference;
        Shown expected;
    };
    const Case cases[] = {
        {"2", "6", {" = 2.0 * 10 (степень-(6.0/20)) =  ", " 3.9905 мм²  "}},
        // A negative difference: a smaller area than the sensitivity.
        {"2", "-6", {" = 2.0 * 10 (степень-(-6.0/20)) =  ", " 1.0024 мм²  "}},
        // 20 dB more is ten times the area; 0 dB is the area itself.
        {"3", "20", {" = 3.0 * 10 (степень-(20.0/20)) =  ", " 30.0 мм²  "}},
        {"3", "0", {" = 3.0 * 10 (степень-(0.0/20)) =  ", " 3.0 мм²  "}},
        {"1.5", "10", {" = 1.5 * 10 (степень-(10.0/20)) =  ", " 4.7434 мм²  "}},
        {"7", "-12.5", {" = 7.0 * 10 (степень-(-12.5/20)) =  ", " 1.66 мм²  "}},
        // Four digits: 12.34 × 10^0.0005 = 12.354219...
        {"12.34", "0.01", {" = 12.34 * 10 (степень-(0.01/20)) =  ", " 12.3542 мм²  "}},
        // A written plus sign is the same number; a written minus zero stays.
        {"2", "+6", {" = 2.0 * 10 (степень-(6.0/20)) =  ", " 3.9905 мм²  "}},
        {"2", "-0", {" = 2.0 * 10 (степень-(-0.0/20)) =  ", " 2.0 мм²  "}},
        // Commas read as points.
        {"2,5", "-,5", {" = 2.5 * 10 (степень-(-0.5/20)) =  ", " 2.3602 мм²  "}},
        // Beyond the double range: no error, the numbers as they come.
        {"1", "-9999", {" = 1.0 * 10 (степень-(-9999.0/20)) =  ", " 0.0 мм²  "}},
        {"1", "99999", {" = 1.0 * 10 (степень-(99999.0/20)) =  ", " Infinity мм²  "}},
        {"0", "99999", {" = 0.0 * 10 (степень-(99999.0/20)) =  ", " NaN мм²  "}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shown(calculated(c.area, c.difference)), c.expected) << c.area << " / " << c.difference;
}

// A difference the signed field admits but no number is read from stops the
// calculation with nothing shown: not the area beside a difference of 0.0
// on a fresh screen, nor a new area beside the last calculation's result.
TEST(Sdefekta, ADifferenceThatCannotBeReadCalculatesNothing)
{
    const Shown fresh = shown(SdefektaPageState{});
    const Shown last = shown(calculated("2", "6"));
    for (const char* difference : {"", "-", "+", "-.", ","}) {
        SCOPED_TRACE(std::string("\"") + difference + "\"");
        SdefektaPageState state = calculated("2", difference);
        EXPECT_FALSE(state.calculated);
        EXPECT_EQ(shown(state), fresh);

        state = calculated("2", "6");
        enter(state, "3", difference);
        EXPECT_EQ(shown(state), last);
    }
}

} // namespace

// The record of the last calculation, as «Копировать расчёт» writes it.
namespace {

using namespace ekhometron;
using ekhometron_tests::type;

TEST(Record, DefectArea)
{
    SdefektaPageState sdefekta;
    type(sdefekta.areaController, "2");
    type(sdefekta.differenceController, "-6");
    sdefekta.calculate();
    EXPECT_EQ(joinRecord(recordOf(sdefekta)),
              "Расчёт эквивалентной площади дефекта, выраженной в децибелах.\n"
              "Исходные данные:\n"
              "Эквивалентная площадь искомого дефекта S, мм²: 2.0\n"
              "Разница dA, дБ: -6.0\n"
              "Результат:\n"
              "Sрасчет = Sисходн * 10 (степень-(dA/20)) =\n"
              "= 2.0 * 10 (степень-(-6.0/20)) =\n"
              "Размер обнаруженного дефекта, мм²\n"
              "1.0024 мм²");
}

} // namespace
