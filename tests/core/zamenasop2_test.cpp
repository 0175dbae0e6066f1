#include "decibels.h"
#include "record.h"
#include "screen_lines.h"
#include "typing.h"
#include "zamenasop2.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using ekhometron::lineText;
using ekhometron::Zamenasop2PageState;

// What the screen shows, in one value, so a case compares everything at once.
struct Shown
{
    bool coefficientShown;
    std::string angle;
    std::string coefficient;
    std::string notchAreaLine;
    std::string dbLine;
    std::string result;
    bool sentenceShown;
    std::string sentence;

    bool operator==(const Shown&) const = default;
};

Shown shown(const Zamenasop2PageState& state)
{
    const ekhometron::SensitivityChange change =
        ekhometron::lineNamed<Zamenasop2PageState>("decibels")->decibels(state);
    return {state.coefficientBlock().shown(),
            state.coefficientBlock().angleText(),
            state.coefficientBlock().coefficientText(),
            lineText(state, "notchAreaFormulaText"),
            lineText(state, "dbFormulaText"),
            change.resultText(),
            change.sentenceShown(),
            change.sentence()};
}

void PrintTo(const Shown& s, std::ostream* os)
{
    *os << "{" << s.coefficientShown << ", \"" << s.angle << "\", \"" << s.coefficient << "\", \""
        << s.notchAreaLine << "\", \"" << s.dbLine << "\", \"" << s.result << "\", " << s.sentenceShown
        << ", \"" << s.sentence << "\"}";
}

// The fields in the order the screen shows them.
struct Typed
{
    const char* equivArea;
    const char* angle;
    const char* hAvail;
    const char* bAvail;
};

std::ostream& operator<<(std::ostream& os, const Typed& t)
{
    return os << "\"" << t.equivArea << "\" mm2 at \"" << t.angle << "\", notch \"" << t.hAvail << "\" x \""
              << t.bAvail << "\"";
}

void enter(Zamenasop2PageState& state, const Typed& typed)
{
    state.equivAreaController = typed.equivArea;
    state.angleController = typed.angle;
    state.hAvailController = typed.hAvail;
    state.bAvailController = typed.bAvail;
    state.calculate();
}

const std::string lower = "Уменьшите чувствительность дефектоскопа на ";
const std::string raise = "Увеличьте чувствительность дефектоскопа на ";
const std::string noChange = "Изменение чувствительности дефектоскопа не требуется";

TEST(Zamenasop2, FreshScreen)
{
    // dbDiff starts at zero, but no calculation has said so: no advice,
    // neither at once nor after a first calculation that did not complete.
    Zamenasop2PageState state;
    const Shown fresh{false,
                      " 0 ° ",
                      " 0.0",
                      "S зарубки = N * h * b = 0.0 * 0.0 * 0.0 = 0.0 мм2",
                      "20*lg(S плоск/S зарубки)) = 20*lg(0.0/0.0) = ",
                      " 0.0 дБ ",
                      false,
                      noChange};
    EXPECT_EQ(shown(state), fresh);
    enter(state, {"5", "50", "2", ""});
    EXPECT_EQ(shown(state), fresh);
    // Two blanks after "Углу" on this screen.
    EXPECT_EQ(ekhometron::lineNamed<Zamenasop2PageState>("coefficient")->coefficient(state).leadText(),
              "Углу  ");
}

TEST(Zamenasop2, CalculatedScreens)
{
    struct Case
    {
        Typed typed;
        Shown expected;
    };
    const Case cases[] = {
        {{"5", "50", "2", "1.5"},
         {true, " 50 ° ", " 1.17", "S зарубки = N * h * b = 1.17 * 2.0 * 1.5 = 3.51 мм2",
          "20*lg(S плоск/S зарубки)) = 20*lg(5.0/3.51) = ", " 3.07 дБ ", true, lower + "3.07 дБ"}},
        {{"3.5", "70", "2", "2,5"},
         {true, " 70 ° ", " 0.75", "S зарубки = N * h * b = 0.75 * 2.0 * 2.5 = 3.75 мм2",
          "20*lg(S плоск/S зарубки)) = 20*lg(3.5/3.75) = ", " -0.6 дБ ", true, raise + "0.6 дБ"}},
        {{"0.65", "65", "1", "1"},
         {true, " 65 ° ", " 0.65", "S зарубки = N * h * b = 0.65 * 1.0 * 1.0 = 0.65 мм2",
          "20*lg(S плоск/S зарубки)) = 20*lg(0.65/0.65) = ", " 0.0 дБ ", true, noChange}},
        // Just below 1: a negative zero also needs no change.
        {{"99.99", "75", "10", "10"},
         {true, " 75 ° ", " 1.0", "S зарубки = N * h * b = 1.0 * 10.0 * 10.0 = 100.0 мм2",
          "20*lg(S плоск/S зарубки)) = 20*lg(99.99/100.0) = ", " -0.0 дБ ", true, noChange}},
        {{"2", "38", "1", "1"},
         {true, " 38 ° ", " 2.5", "S зарубки = N * h * b = 2.5 * 1.0 * 1.0 = 2.5 мм2",
          "20*lg(S плоск/S зарубки)) = 20*lg(2.0/2.5) = ", " -1.94 дБ ", true, raise + "1.94 дБ"}},
        // (N × h) × b: 6.61, where (N × b) × h would give 6.62.
        {{"6.61", "45", "2.25", "1.75"},
         {true, " 45 ° ", " 1.68", "S зарубки = N * h * b = 1.68 * 2.25 * 1.75 = 6.61 мм2",
          "20*lg(S плоск/S зарубки)) = 20*lg(6.61/6.61) = ", " 0.0 дБ ", true, noChange}},
        // One rounding at the end: -47.0, where rounding the ratio and the
        // logarithm to 6 digits first would give -47.01.
        {{"0.03", "45", "2", "2"},
         {true, " 45 ° ", " 1.68", "S зарубки = N * h * b = 1.68 * 2.0 * 2.0 = 6.72 мм2",
          "20*lg(S плоск/S зарубки)) = 20*lg(0.03/6.72) = ", " -47.0 дБ ", true, raise + "47.0 дБ"}},
        // A single digit on the way to a two-digit angle: no block, N is 0.
        {{"5", "5", "1", "1"},
         {false, " 5 ° ", " 0.0", "S зарубки = N * h * b = 0.0 * 1.0 * 1.0 = 0.0 мм2",
          "20*lg(S плоск/S зарубки)) = 20*lg(5.0/0.0) = ", " Infinity дБ ", true, lower + "Infinity дБ"}},
        {{"0", "5", "1", "1"},
         {false, " 5 ° ", " 0.0", "S зарубки = N * h * b = 0.0 * 1.0 * 1.0 = 0.0 мм2",
          "20*lg(S плоск/S зарубки)) = 20*lg(0.0/0.0) = ", " NaN дБ ", false, ""}},
        // A product of 0.003 rounds to a zero notch area.
        {{"5", "61", "0.01", "0.5"},
         {true, " 61 ° ", " 0.6", "S зарубки = N * h * b = 0.6 * 0.01 * 0.5 = 0.0 мм2",
          "20*lg(S плоск/S зарубки)) = 20*lg(5.0/0.0) = ", " Infinity дБ ", true, lower + "Infinity дБ"}},
        {{"0", "50", "2", "1.5"},
         {true, " 50 ° ", " 1.17", "S зарубки = N * h * b = 1.17 * 2.0 * 1.5 = 3.51 мм2",
          "20*lg(S плоск/S зарубки)) = 20*lg(0.0/3.51) = ", " -Infinity дБ ", true, raise + "Infinity дБ"}},
    };
    for (const Case& c : cases) {
        Zamenasop2PageState state;
        enter(state, c.typed);
        EXPECT_EQ(shown(state), c.expected) << c.typed;
    }
}

// The point on the curve: the last completed calculation's; a new angle in a
// calculation that cannot read another field leaves it where it was, and
// before any calculation there is none.
TEST(Zamenasop2, CurvePoint)
{
    EXPECT_FALSE(Zamenasop2PageState{}.curvePoint().shown);
    Zamenasop2PageState state;
    enter(state, {"5", "50", "2", "1.5"});
    EXPECT_TRUE(state.curvePoint().shown);
    EXPECT_EQ(state.curvePoint().angleText, "50");
    EXPECT_EQ(state.curvePoint().coefficientText, "1.17");
    enter(state, {"5", "70", "", "1.5"});
    EXPECT_EQ(state.curvePoint().angleText, "50");
}

} // namespace

// The record of the last calculation, as «Копировать расчёт» writes it.
namespace {

using namespace ekhometron;
using ekhometron_tests::type;

// The fifth screen calculated at 5 mm², 50°, 2 × 1.5 mm, then the height
// typed anew as 3 without calculating: the record is the calculation.
TEST(Record, InputsAreTheStoredValuesNotTheFields)
{
    Zamenasop2PageState state;
    type(state.equivAreaController, "5");
    type(state.angleController, "50");
    type(state.hAvailController, "2");
    type(state.bAvailController, "1,5");
    state.calculate();
    type(state.hAvailController, "3");
    EXPECT_EQ(joinRecord(recordOf(state)),
              "Настройка чувствительности по имеющейся в распоряжении \"зарубке\", если в НТД указана только "
              "эквивалентная площадь\n"
              "Исходные данные:\n"
              "Эквивалентная площадь по НТД, мм²: 5.0\n"
              "Угол ввода ПЭП, °: 50\n"
              "Высота «зарубки» h, мм: 2.0\n"
              "Ширина «зарубки» b, мм: 1.5\n"
              "Результат:\n"
              "Углу 50 ° соответствует коэффициент 1.17\n"
              "согласно рисунка 22 ГОСТ Р 55724-2013\n"
              "Получим эквивалентную площадь \"зарубки\"\n"
              "S зарубки = N * h * b = 1.17 * 2.0 * 1.5 = 3.51 мм2\n"
              "Таким образом:\n"
              "20*lg(S плоск/S зарубки)) = 20*lg(5.0/3.51) =\n"
              "3.07 дБ\n"
              "Уменьшите чувствительность дефектоскопа на 3.07 дБ");
}

// Off the curve the block is not shown, nor recorded.
TEST(Record, OffTheCurveNoBlockIsRecorded)
{
    Zamenasop2PageState offCurve;
    type(offCurve.equivAreaController, "0");
    type(offCurve.angleController, "5");
    type(offCurve.hAvailController, "1");
    type(offCurve.bAvailController, "1");
    offCurve.calculate();
    const std::string text = joinRecord(recordOf(offCurve));
    EXPECT_EQ(text.find("Углу"), std::string::npos) << text;
    EXPECT_EQ(recordOf(offCurve).back(), "NaN дБ");
}

} // namespace
