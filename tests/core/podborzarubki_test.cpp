#include "every_candidate.h"
#include "notch_coefficient.h"
#include "notch_enumeration.h"
#include "numbers.h"
#include "podborzarubki.h"
#include "record.h"
#include "screen_fields.h"
#include "screen_lines.h"
#include "typing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace ekhometron {
namespace {

using Rows = std::vector<std::pair<double, double>>; // width, height

// Keeps the diagnostic stream beside the state that writes to it. The stream has to be declared
// first: members are constructed in order of declaration, and the state takes it in its
// constructor.
struct Screen
{
    std::ostringstream out;
    PodborZarubkiPageState state{out};

    // Sets all three inputs before calculating; a step of nullopt leaves none chosen. Each call
    // adds its output to the stream, so a test that wants one call's lines clears it first.
    void calculate(const std::string& angle, std::optional<ShagiLabel> step, const std::string& area)
    {
        state.angleController = angle;
        state.selectStep(step);
        state.equivAreaController = area;
        state.calculate();
    }

    std::string resultLine() const { return lineText(state, "resultLine"); }

    // Pairs by index. at() throws when there are fewer heights than widths, so a mismatch fails
    // the test instead of reading past the end.
    Rows rows() const
    {
        Rows result;
        for (std::size_t i = 0; i < state.widths.size(); ++i)
            result.emplace_back(state.widths[i], state.heights.at(i));
        return result;
    }

    // getline drops the newline, and a final newline gives no extra empty element, so four written
    // lines give exactly four strings.
    std::vector<std::string> lines() const
    {
        std::vector<std::string> result;
        std::istringstream in(out.str());
        for (std::string line; std::getline(in, line);)
            result.push_back(line);
        return result;
    }
};

TEST(PodborZarubki, FirstDisplay)
{
    Screen screen;
    EXPECT_EQ(screen.state.stepController, " ");
    EXPECT_EQ(screen.state.equivAreaController, "");
    EXPECT_EQ(screen.state.angleController, "");
    EXPECT_FALSE(screen.state.selectedStep);
    // These zeros are starting values, not a division: a calculation that really divides 0 by 0
    // shows NaN, as AngleOffTheCurveZeroArea expects.
    EXPECT_EQ(screen.resultLine(), "s/N = 0.0 / 0.0 = 0.0 мм²");
    EXPECT_TRUE(screen.state.widthTexts().empty());
    EXPECT_TRUE(screen.state.heightTexts().empty());
}

TEST(PodborZarubki, WorkedExample)
{
    Screen screen;
    screen.calculate("65", ShagiLabel::one, "2");

    EXPECT_EQ(screen.state.coefficient, 0.65);
    // 2 / 0.65 = 3.0769..., rounded to two decimals before the count and the heights are derived
    // from it. EXPECT_EQ compares doubles exactly, so the rounding has to give the same double as
    // the literal.
    EXPECT_EQ(screen.state.requiredNotchArea, 3.08);
    EXPECT_EQ(screen.state.widthStep, 0.1);
    EXPECT_EQ(screen.state.stepCount, 0);
    EXPECT_EQ(screen.resultLine(), "s/N = 2.0 / 0.65 = 3.08 мм²");
    // 3.08 / 0.1 = 30.8 rounds to 31, and one more gives 32 candidates. Entries run from the
    // highest count down, and the width is the count times the step: 32 gives 3.2 and 1 gives 0.1.
    EXPECT_EQ(screen.state.candidateWidths.size(), 32u);
    EXPECT_EQ(screen.state.candidateWidths.entries().front().count, 32);
    EXPECT_EQ(screen.state.candidateWidths.entries().back().count, 1);

    // Width 2.5 is out because 1.23 / 2.5 = 0.492 is below 0.5, and 0.8 because 3.85 / 0.8 is
    // about 4.8. The outermost that pass are 2.4 (ratio 0.53) and 0.9 (3.8).
    EXPECT_EQ(screen.state.widthTexts(),
              (std::vector<std::string>{"2.4", "2.3", "2.2", "2.1", "2.0", "1.9", "1.8", "1.7", "1.6", "1.5",
                                        "1.4", "1.3", "1.2", "1.1", "1.0", "0.9"}));
    EXPECT_EQ(screen.state.heightTexts(),
              (std::vector<std::string>{"1.28", "1.34", "1.4", "1.47", "1.54", "1.62", "1.71", "1.81", "1.93",
                                        "2.05", "2.2", "2.37", "2.57", "2.8", "3.08", "3.42"}));

    // The order of the lines is fixed: candidate heights, candidate widths, accepted heights,
    // accepted widths. Positions match within a pair, so the height 0.96 belongs to the width 3.2.
    EXPECT_EQ(
        screen.out.str(),
        "(0.96, 0.99, 1.03, 1.06, 1.1, 1.14, 1.18, 1.23, 1.28, 1.34, 1.4, 1.47, 1.54, 1.62, 1.71, 1.81, "
        "1.93, 2.05, 2.2, 2.37, 2.57, 2.8, 3.08, 3.42, 3.85, 4.4, 5.13, 6.16, 7.7, 10.27, 15.4, 30.8)\n"
        "(3.2, 3.1, 3.0, 2.9, 2.8, 2.7, 2.6, 2.5, 2.4, 2.3, 2.2, 2.1, 2.0, 1.9, 1.8, 1.7, 1.6, 1.5, 1.4, "
        "1.3, 1.2, 1.1, 1.0, 0.9, 0.8, 0.7, 0.6, 0.5, 0.4, 0.3, 0.2, 0.1)\n"
        "(1.28, 1.34, 1.4, 1.47, 1.54, 1.62, 1.71, 1.81, 1.93, 2.05, 2.2, 2.37, 2.57, 2.8, 3.08, 3.42)\n"
        "(2.4, 2.3, 2.2, 2.1, 2.0, 1.9, 1.8, 1.7, 1.6, 1.5, 1.4, 1.3, 1.2, 1.1, 1.0, 0.9)\n");
}

// The record is the screen's lines from the formula on, the inputs in the
// order the screen asks for them: the explanation over the formula and the
// column header stay on the screen alone.
TEST(PodborZarubki, TheRecordOfAWorkedExample)
{
    Screen screen;
    screen.calculate("65", ShagiLabel::three, "2");
    // 3.08 / 0.3 = 10.27 rounds to 10, plus one is 11 candidates from 3.3 down to 0.3, of which
    // six pass. The joined text has no newline after its last row.
    EXPECT_EQ(joinRecord(recordOf(screen.state)),
              "Подбор размеров \"зарубки\" для изготовления настроечного образца по известной эквивалентной "
              "площади и углу ввода ПЭП. (Коэффициенты по ГОСТ Р 55724-2013)\n"
              "Исходные данные:\n"
              "Эквивалентная площадь, мм²: 2.0\n"
              "Шаг по ширине, мм: 0.3\n"
              "Угол ввода ПЭП, °: 65.0\n"
              "Результат:\n"
              "s/N = 2.0 / 0.65 = 3.08 мм²\n"
              "Допустимые значения:\n"
              "2.4\tмм\t1.28\tмм\n"
              "2.1\tмм\t1.47\tмм\n"
              "1.8\tмм\t1.71\tмм\n"
              "1.5\tмм\t2.05\tмм\n"
              "1.2\tмм\t2.57\tмм\n"
              "0.9\tмм\t3.42\tмм");
    // Both texts are absent from the record above, so they are looked up by name to show that the
    // screen still has them.
    EXPECT_EQ(lineText(screen.state, "conversionInstruction"),
              "Преобразуем эквивалентную площадь (площадь плоскодонного отверстия) в площадь \"зарубки\" с "
              "помощью коэффицента");
    EXPECT_EQ(lineText(screen.state, "columnHeader"), "Ширина:      Высота:  ");

    // Before any calculation: zeros, and no rows.
    const Screen fresh;
    const RecordLines lines = recordOf(fresh.state);
    // Title, input heading, three inputs, result heading, formula and table heading make eight.
    // ASSERT ends the test here if lines are missing, because the indexing below is unchecked.
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[2], "Эквивалентная площадь, мм²: 0.0");
    EXPECT_EQ(lines[3], "Шаг по ширине, мм: 0.0");
    EXPECT_EQ(lines[4], "Угол ввода ПЭП, °: 0.0");
    EXPECT_EQ(lines[6], "s/N = 0.0 / 0.0 = 0.0 мм²");
    EXPECT_EQ(lines[7], "Допустимые значения:");
}

// Complete walks: the candidates' widths and heights and the offered rows,
// where the bounds of the ratio, the starting count and the roundings of
// single heights decide.
struct WalkCase
{
    // Becomes part of the test's name through the lambda at the end of the instantiation, so it
    // must be unique among the cases and hold just letters, digits or underscores.
    const char* name;
    const char* angle;
    ShagiLabel step;
    const char* area;
    double notchArea;
    // Widest first; the height at the same index in candidateHeights belongs to it.
    std::vector<double> candidateWidths;
    std::vector<double> candidateHeights;
    Rows rows;
};

// GoogleTest finds this overload by argument-dependent lookup; without it a failing parameter
// would be printed as raw bytes.
void PrintTo(const WalkCase& c, std::ostream* os)
{
    *os << c.name;
}

class PodborZarubkiWalk : public testing::TestWithParam<WalkCase>
{
};

TEST_P(PodborZarubkiWalk, CandidatesAndRows)
{
    const WalkCase& c = GetParam();
    Screen screen;
    screen.calculate(c.angle, c.step, c.area);

    EXPECT_EQ(screen.state.requiredNotchArea, c.notchArea);
    EXPECT_EQ(screen.state.candidateWidths.values(), c.candidateWidths);
    EXPECT_EQ(screen.state.candidateHeights.values(), c.candidateHeights);
    EXPECT_EQ(screen.rows(), c.rows);
    // The accepted tables and the vectors behind the screen's rows hold the same numbers twice, so
    // they must agree in value and order.
    EXPECT_EQ(screen.state.acceptedHeights.values(), screen.state.heights);
    EXPECT_EQ(screen.state.acceptedWidths.values(), screen.state.widths);
    // One line for each of the four tables, even when a table is empty, as in ZeroArea.
    EXPECT_EQ(screen.lines().size(), 4u);
}

// The starting count is the notch area divided by the step, rounded to the nearest whole number
// with halves going up, plus one. In StepThree 2.98 / 0.3 = 9.93 gives 10 + 1 = 11, so the widest
// candidate is 3.3. Its 2.7 fails with 1.1 / 2.7 = 0.41, and its 0.6 with 4.97 / 0.6 = 8.3.
INSTANTIATE_TEST_SUITE_P(
    Cases, PodborZarubkiWalk,
    testing::Values(
        // The ratio 2.0 / 0.5 is exactly 4; 0.67 / 1.5 is below 0.5.
        WalkCase{"RatioFourAccepted",
                 "61",
                 ShagiLabel::five,
                 "0.6",
                 1.0,
                 {1.5, 1.0, 0.5},
                 {0.67, 1.0, 2.0},
                 {{1.0, 1.0}, {0.5, 2.0}}},
        // 0.5 / 1.0 is exactly 0.5.
        WalkCase{"RatioHalfAccepted",
                 "61",
                 ShagiLabel::five,
                 "0.3",
                 0.5,
                 {1.0, 0.5},
                 {0.5, 1.0},
                 {{1.0, 0.5}, {0.5, 1.0}}},
        // q = 4.5 exactly starts at 6; 2.25 / 2.0 = 1.125 is a tie that goes up.
        WalkCase{"HalfwayCountAndHeight",
                 "75",
                 ShagiLabel::five,
                 "2.25",
                 2.25,
                 {3.0, 2.5, 2.0, 1.5, 1.0, 0.5},
                 {0.75, 0.9, 1.13, 1.5, 2.25, 4.5},
                 {{2.0, 1.13}, {1.5, 1.5}, {1.0, 2.25}}},
        // The ratio 10 of the narrowest candidate is rejected.
        WalkCase{
            "NarrowestRejected", "38", ShagiLabel::one, "0.25", 0.1, {0.2, 0.1}, {0.5, 1.0}, {{0.2, 0.5}}},
        WalkCase{"StepThree",
                 "45",
                 ShagiLabel::three,
                 "5",
                 2.98,
                 {3.3, 3.0, 2.7, 2.4, 2.1, 1.8, 1.5, 1.2, 0.9, 0.6, 0.3},
                 {0.9, 0.99, 1.1, 1.24, 1.42, 1.66, 1.99, 2.48, 3.31, 4.97, 9.93},
                 {{2.4, 1.24}, {2.1, 1.42}, {1.8, 1.66}, {1.5, 1.99}, {1.2, 2.48}, {0.9, 3.31}}},
        // A notch area of 0 walks one candidate of ratio 0 and offers nothing.
        WalkCase{"ZeroArea", "50", ShagiLabel::two, "0", 0.0, {0.2}, {0.0}, {}},
        WalkCase{"AreaRoundingToZero", "38", ShagiLabel::four, "0.01", 0.0, {0.4}, {0.0}, {}},
        // The comma of a Russian keyboard reads as the point.
        WalkCase{"CommaInTheArea",
                 "61",
                 ShagiLabel::five,
                 "0,3",
                 0.5,
                 {1.0, 0.5},
                 {0.5, 1.0},
                 {{1.0, 0.5}, {0.5, 1.0}}}),
    [](const testing::TestParamInfo<WalkCase>& info) { return std::string(info.param.name); });

// The point on the curve: the last completed calculation's, its angle a
// decimal; a new angle in a calculation without a step leaves it where it
// was, and before any calculation there is none.
TEST(PodborZarubki, CurvePoint)
{
    Screen screen;
    EXPECT_FALSE(screen.state.curvePoint().shown);
    screen.calculate("65", ShagiLabel::one, "2");
    EXPECT_TRUE(screen.state.curvePoint().shown);
    EXPECT_EQ(screen.state.curvePoint().angle, 65.0);
    EXPECT_EQ(screen.state.curvePoint().angleText, "65.0");
    EXPECT_EQ(screen.state.curvePoint().coefficientText, "0.65");
    screen.calculate("45", std::nullopt, "2");
    EXPECT_EQ(screen.state.curvePoint().angleText, "65.0");
    EXPECT_EQ(screen.state.curvePoint().coefficientText, "0.65");
}

TEST(PodborZarubki, EmptyTablesGiveEmptyParentheses)
{
    Screen screen;
    screen.calculate("50", ShagiLabel::two, "0");
    // A walk that ran prints four lines even if nothing was accepted; one that was stopped prints
    // none, as the PodborZarubkiStop cases expect.
    EXPECT_EQ(screen.out.str(), "(0.0)\n(0.2)\n()\n()\n");
}

// A calculation that cannot read the angle or the area, or has no step
// chosen, changes nothing and writes no diagnostic line, on a fresh screen
// as after the worked example; the operator is sent to that field.
TEST(PodborZarubki, NothingIsCalculatedWithoutEveryInput)
{
    struct Case
    {
        const char* angle;
        std::optional<ShagiLabel> step;
        const char* area;
        const char* unreadable;
    };
    // The last case lacks all three inputs and still names the angle, so the angle is looked at
    // first. A lone point or comma holds no digit and gives no number.
    const Case cases[] = {
        {"", ShagiLabel::one, "2", "angle"},  {"45", std::nullopt, "2", "step"},
        {"45", ShagiLabel::one, "", "area"},  {"45", ShagiLabel::one, ".", "area"},
        {"45", ShagiLabel::one, ",", "area"}, {"", std::nullopt, "", "angle"},
    };
    for (const Case& c : cases) {
        for (const bool afterWorkedExample : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << c.unreadable << (afterWorkedExample ? " after a calculation" : ""));
            Screen screen;
            if (afterWorkedExample)
                screen.calculate("65", ShagiLabel::one, "2");
            const std::string line = screen.resultLine();
            const Rows rows = screen.rows();
            const RecordLines record = recordOf(screen.state);
            // The snapshots are taken by now; clearing the stream means that whatever it holds
            // later was written by the failing call.
            screen.out.str("");

            screen.calculate(c.angle, c.step, c.area);
            // The pointer is null when all fields can be read, so this dereference relies on each
            // case having an unreadable input.
            EXPECT_EQ(firstUnreadableField(screen.state)->name, c.unreadable);
            // The flag tells that some calculation has completed, not that the latest attempt
            // succeeded.
            EXPECT_EQ(screen.state.calculated, afterWorkedExample);
            EXPECT_EQ(screen.resultLine(), line);
            EXPECT_EQ(screen.rows(), rows);
            // The record keeps the values last calculated with, although the fields now hold other
            // texts.
            EXPECT_EQ(recordOf(screen.state), record);
            EXPECT_EQ(screen.out.str(), "");
        }
    }
}

// A walk that cannot run (a coefficient of 0, too many candidates) leaves an
// empty table and writes no diagnostic line; the result line shows the
// calculation.
struct StopCase
{
    const char* name;
    // A complete calculation first, when set (angle 65, step 0.1, area 2).
    bool afterWorkedExample;
    const char* angle;
    ShagiLabel step;
    const char* area;
    const char* resultLine;
};

void PrintTo(const StopCase& c, std::ostream* os)
{
    *os << c.name;
}

class PodborZarubkiStop : public testing::TestWithParam<StopCase>
{
};

TEST_P(PodborZarubkiStop, EmptyTableAndNoLines)
{
    const StopCase& c = GetParam();
    Screen screen;
    if (c.afterWorkedExample) {
        screen.calculate("65", ShagiLabel::one, "2");
        // There has to be a table to lose, or the emptiness checks below would say nothing about
        // clearing an old one.
        ASSERT_FALSE(screen.state.widths.empty());
        screen.out.str("");
    }
    screen.calculate(c.angle, c.step, c.area);

    // Unlike an unreadable input, a stopped walk does replace the previous result: the line shows
    // the new numbers while the old rows go.
    EXPECT_EQ(screen.resultLine(), c.resultLine);
    EXPECT_TRUE(screen.state.widths.empty());
    EXPECT_TRUE(screen.state.heights.empty());
    EXPECT_TRUE(screen.state.candidateHeights.empty());
    EXPECT_TRUE(screen.state.candidateWidths.empty());
    EXPECT_TRUE(screen.state.acceptedHeights.empty());
    EXPECT_TRUE(screen.state.acceptedWidths.empty());
    EXPECT_EQ(screen.state.stepCount, 0);
    EXPECT_EQ(screen.out.str(), "");
}

// Angles 5 and 3 give a coefficient of 0, and the line shows what floating-point division yields:
// 2 / 0 is Infinity, 0 / 0 is NaN. In FarAboveTheCeiling the quotient 2e41 does not fit a 64-bit
// count, yet the outcome has to be the same empty table.
INSTANTIATE_TEST_SUITE_P(
    Cases, PodborZarubkiStop,
    testing::Values(
        StopCase{"AngleOffTheCurve", true, "5", ShagiLabel::one, "2", "s/N = 2.0 / 0.0 = Infinity мм²"},
        StopCase{"AngleOffTheCurveZeroArea", false, "3", ShagiLabel::one, "0", "s/N = 0.0 / 0.0 = NaN мм²"},
        // q = 99999.5 would start at 100001 candidates.
        StopCase{"AboveTheCeiling", true, "75", ShagiLabel::one, "9999.95",
                 "s/N = 9999.95 / 1.0 = 9999.95 мм²"},
        StopCase{"FarAboveTheCeiling", false, "75", ShagiLabel::five,
                 "100000000000000000000000000000000000000000", "s/N = 1e+41 / 1.0 = 1e+41 мм²"}),
    [](const testing::TestParamInfo<StopCase>& info) { return std::string(info.param.name); });

TEST(PodborZarubki, AtTheCeilingTheWalkRunsWithShortenedCandidateLines)
{
    Screen screen;
    // 9999.94 / 0.1 = 99999.4 rounds to 99999, and one more makes 100000, the largest count that
    // still runs.
    screen.calculate("75", ShagiLabel::one, "9999.94");

    const std::vector<std::string> lines = screen.lines();
    ASSERT_EQ(lines.size(), 4u);
    // 100000 widths: 500 at each end, the 99000 between marked as left out.
    EXPECT_EQ(lines[1].substr(0, 25), "(10000.0, 9999.9, 9999.8,");
    EXPECT_NE(lines[1].find(", 9950.1, <99000 values left out>, 50.0, 49.9, "), std::string::npos);
    EXPECT_EQ(lines[1].substr(lines[1].size() - 16), ", 0.3, 0.2, 0.1)");
    EXPECT_EQ(lines[0].substr(0, 16), "(1.0, 1.0, 1.0, ");
    // 1.01 is the height at width 9950.1 and 200.0 the one at 50.0, so the heights are cut at the
    // same places as the widths.
    EXPECT_NE(lines[0].find(", 1.01, <99000 values left out>, 200.0, "), std::string::npos);
    EXPECT_EQ(lines[0].substr(lines[0].size() - 29), ", 33333.13, 49999.7, 99999.4)");
    // The rows are never shortened.
    EXPECT_EQ(lines[3].find("left out"), std::string::npos);
    // Widths 141.4 down to 50.0 are the counts 1414 to 500, which makes 915. Both ends are tight:
    // at 141.5 the ratio 70.67 / 141.5 = 0.4994 is too low, while 200.0 / 50.0 is exactly 4 and
    // passes.
    EXPECT_EQ(screen.state.widths.size(), 915u);
    EXPECT_EQ(screen.rows().front(), std::make_pair(141.4, 70.72));
    EXPECT_EQ(screen.rows().back(), std::make_pair(50.0, 200.0));
}

TEST(PodborZarubki, ChoosingAStepCalculatesNothing)
{
    Screen screen;
    screen.calculate("65", ShagiLabel::one, "2");
    const Rows rows = screen.rows();
    const std::string line = screen.resultLine();
    const std::string output = screen.out.str();

    screen.state.selectStep(ShagiLabel::five);
    EXPECT_EQ(screen.state.selectedStep, ShagiLabel::five);
    // widthStep is the step the table was built on; it follows selectedStep when calculate runs,
    // not before.
    EXPECT_EQ(screen.state.widthStep, 0.1);
    EXPECT_EQ(screen.rows(), rows);
    EXPECT_EQ(screen.resultLine(), line);
    EXPECT_EQ(screen.out.str(), output);

    // Angle and area are still those entered above. 3.08 / 0.5 = 6.16 gives 7 candidates from 3.5
    // to 0.5, and three of them pass.
    screen.state.calculate();
    EXPECT_EQ(screen.state.widthStep, 0.5);
    EXPECT_EQ(screen.rows(), (Rows{{2.0, 1.54}, {1.5, 2.05}, {1.0, 3.08}}));
}

TEST(PodborZarubki, TwoCalculationsInARowGiveTheSameTable)
{
    Screen screen;
    screen.calculate("65", ShagiLabel::one, "2");
    const Rows rows = screen.rows();
    const std::string output = screen.out.str();
    screen.state.calculate();
    EXPECT_EQ(screen.rows(), rows);
    // Entries left over from the first run would show in the rows above or in this count.
    EXPECT_EQ(screen.state.candidateWidths.size(), 32u);
    EXPECT_EQ(screen.out.str(), output + output);
}

// The bisection must give exactly what the walk through every candidate
// gives: the accepted tables in full, and of the candidate tables the pieces
// that the diagnostic lines show.
void expectSameAsEveryCandidate(double notchArea, double widthStep, std::int64_t startCount,
                                std::initializer_list<std::int64_t> keptSizes)
{
    // Walked once for all kept sizes, because the size decides which candidates are retained and
    // not which are accepted.
    const NotchEnumeration every = reference::enumerateEveryCandidate(notchArea, widthStep, startCount);
    for (const std::int64_t kept : keptSizes) {
        SCOPED_TRACE(testing::Message()
                     << "S = " << formatDouble(notchArea) << ", t = " << formatDouble(widthStep)
                     << ", k + 1 = " << startCount << ", kept " << kept);
        const NotchEnumeration run =
            enumerateAcceptedRun(notchArea, widthStep, startCount, static_cast<std::size_t>(kept));
        // A failing ASSERT leaves this helper but not the calling test, whose loop goes on to the
        // next input.
        ASSERT_EQ(run.acceptedHeights, every.acceptedHeights);
        ASSERT_EQ(run.acceptedWidths, every.acceptedWidths);

        // Cuts the full table down to what a run retains: the highest and the lowest kept counts,
        // or everything when those ends meet. With startCount 32 and kept 7 it leaves 32 to 26 and
        // 7 to 1; with startCount 12 it leaves all, since 12 <= 14.
        const auto ends = [&](const CandidateTable& table) {
            CandidateTable shown;
            for (const CandidateTable::Entry& e : table.entries())
                if (startCount <= 2 * kept || e.count > startCount - kept || e.count <= kept)
                    shown.insert(e.count, e.value);
            return shown;
        };
        ASSERT_EQ(run.candidateHeights, ends(every.candidateHeights));
        ASSERT_EQ(run.candidateWidths, ends(every.candidateWidths));

        // The printed text is compared too: writeDiagnosticLine gets nothing but the stream and
        // the table, so its note on left-out values has to come out of the table itself.
        std::ostringstream runLines;
        std::ostringstream everyLines;
        for (const CandidateTable* t :
             {&run.candidateHeights, &run.candidateWidths, &run.acceptedHeights, &run.acceptedWidths})
            writeDiagnosticLine(runLines, *t);
        for (const CandidateTable& t : {ends(every.candidateHeights), ends(every.candidateWidths),
                                        every.acceptedHeights, every.acceptedWidths})
            writeDiagnosticLine(everyLines, t);
        ASSERT_EQ(runLines.str(), everyLines.str());
    }
}

TEST(PodborZarubkiAcceptedRun, SameAsEveryCandidateOverManyInputs)
{
    // Every coefficient of the curve, every step, areas from 0 to some tens
    // of mm² in uneven strides that differ from angle to angle, and the ends kept at sizes that make the run
    // and the walk overlap in every way.
    for (int alpha = 38; alpha <= 75; ++alpha) {
        const double n = notchCoefficient(alpha);
        for (ShagiLabel member : shagiLabels) {
            const double t = step(member);
            // Works in whole hundredths so that no error builds up over the loop. Angle 38 starts
            // at 38 % 7 = 3, giving 0.03, 0.64, 1.25 and so on; angle 42 starts at 0.
            for (int cents = alpha % 7; cents <= 3000; cents += 61) {
                const double notchArea = roundFixed((cents / 100.0) / n, 2);
                // The same rounding and count as in the worked example: 2 at angle 65 with step
                // 0.1 gives 3.08, then 31 + 1 = 32.
                const auto startCount = static_cast<std::int64_t>(std::llround(notchArea / t)) + 1;
                // 0 retains no candidate, while 500 retains the whole of any walk of up to 1000.
                expectSameAsEveryCandidate(notchArea, t, startCount, {0, 1, 7, 500});
            }
        }
    }
}

TEST(PodborZarubkiAcceptedRun, SameAsEveryCandidateUpToTheCeiling)
{
    const std::int64_t ceiling = PodborZarubkiPageState::maxCandidates;
    for (ShagiLabel member : shagiLabels) {
        const double t = step(member);
        // The first area is built to land on the ceiling: step 0.1 gives 9999.9, and 99999 + 1 =
        // 100000.
        for (double notchArea : {roundFixed(t * (ceiling - 1), 2), 9999.94, 1234.57, 617.29}) {
            const auto startCount = static_cast<std::int64_t>(std::llround(notchArea / t)) + 1;
            // Leaves out combinations with more candidates than the screen would walk.
            if (startCount <= ceiling)
                expectSameAsEveryCandidate(notchArea, t, startCount, {500});
        }
    }
}

// An area of 0 or more leads to a count of at least 1, so counts below that are passed in directly
// here; they have to give an empty table.
TEST(PodborZarubkiAcceptedRun, NothingToWalk)
{
    for (std::int64_t startCount : {0, -1})
        EXPECT_EQ(enumerateAcceptedRun(3.08, 0.1, startCount, 500).candidateWidths.size(), 0u);
}

} // namespace
} // namespace ekhometron

// The record of the last calculation, as «Копировать расчёт» writes it.
namespace {

using namespace ekhometron;
using ekhometron_tests::type;

// The step the table was built on, and the table with the screen's digits in
// the record; a spreadsheet's copy takes the locale's separator.
TEST(Record, NotchSizesStepAndTable)
{
    // Declared before the state, which is given this stream, so that it is destroyed after it.
    std::ostringstream diagnostics;
    PodborZarubkiPageState state(diagnostics);
    type(state.equivAreaController, "2");
    type(state.angleController, "65");
    state.selectStep(ShagiLabel::three);
    state.calculate();
    // Chosen after the calculation: the record keeps the step of the table.
    state.selectStep(ShagiLabel::five);
    const RecordLines lines = recordOf(state);
    EXPECT_EQ(lines[3], "Шаг по ширине, мм: 0.3");
    EXPECT_EQ(lines[4], "Угол ввода ПЭП, °: 65.0");
    EXPECT_EQ(lines[6], "s/N = 2.0 / 0.65 = 3.08 мм²");
    EXPECT_EQ(lines[7], "Допустимые значения:");
    // Eight fixed lines, then one for each row; checked before lines[8] is read.
    ASSERT_EQ(lines.size(), 8 + state.widths.size());
    EXPECT_EQ(lines[8], "2.4\tмм\t1.28\tмм");
    EXPECT_EQ(state.tableRows(",").front(), "2,4\tмм\t1,28\tмм");
    EXPECT_EQ(state.tableRows(",").back(), "0,9\tмм\t3,42\tмм");

    // No step: nothing is calculated, and the record keeps the table's.
    state.selectStep(std::nullopt);
    state.calculate();
    // This covers the step line as well, which still reads 0.3 with no step selected.
    EXPECT_EQ(recordOf(state), lines);
}

} // namespace
