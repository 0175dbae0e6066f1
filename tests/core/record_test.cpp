#include "ekvivalentarea.h"
#include "podborzarubki.h"
#include "record.h"
#include "screen_lines.h"
#include "sdefekta.h"
#include "snellius.h"
#include "zamenasop1.h"
#include "zamenasop2.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

using namespace ekhometron;

// What the operator typed into a field. (Through a function: MinGW's GCC 12
// warns, wrongly, that a literal assigned straight into a member string of
// a fresh state reads uninitialised bytes.)
[[gnu::noinline]] void type(std::string& field, const char* text)
{
    field = text;
}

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

// A calculation that stopped at a field: the record holds what it stored,
// the new value before the stop beside the old results, as the screen does.
TEST(Record, AStoppedCalculationKeepsWhatItStored)
{
    EkvivalentareaPageState state;
    type(state.widthController, "1.5");
    type(state.heightController, "2");
    type(state.angleController, "45");
    state.calculate();
    type(state.widthController, "3");
    type(state.angleController, "");
    state.calculate();
    const RecordLines lines = recordOf(state);
    const RecordLines expected{"Расчет эквивалентной площади \"зарубки\"",
                               "Исходные данные:",
                               "Угол ввода ПЭП, °: 45",
                               "Высота «зарубки» h, мм: 2.0",
                               "Ширина «зарубки» b, мм: 3.0",
                               "Результат:",
                               "Углу 45 ° соответствует коэффициент 1.68",
                               "согласно рисунка 22 ГОСТ Р 55724-2013",
                               "Эквивалентная площадь \"зарубки\":",
                               "Sп = N * b * h = 1.68 * 3.0 * 2.0 =",
                               "5.04 мм²"};
    EXPECT_EQ(lines, expected);
}

// Off the curve the block is not shown, nor recorded; sentences only where shown.
TEST(Record, ShownLinesOnly)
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

    Zamenasop1PageState equal;
    for (std::string* field :
         {&equal.hNormController, &equal.bNormController, &equal.hAvailController, &equal.bAvailController})
        type(*field, "2");
    equal.calculate();
    EXPECT_EQ(recordOf(equal).back(), "0.0 дБ");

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

    SnelliusPageState snellius;
    type(snellius.alpha1Controller, "45");
    type(snellius.v1Controller, "3230");
    type(snellius.v2Controller, "3130");
    snellius.calculate();
    const RecordLines lines = recordOf(snellius);
    EXPECT_EQ(lines[2], "Угол ввода ПЭП в материале № 1, °: 45.0");
    EXPECT_EQ(lines[3], "Скорость волны в материале № 1, м/с: 3230.0");
    EXPECT_EQ(lines.back(), "43.25 °");
}

// The step the table was built on, and the table with the screen's digits in
// the record; a spreadsheet's copy takes the locale's separator.
TEST(Record, NotchSizesStepAndTable)
{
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
    ASSERT_EQ(lines.size(), 8 + state.widths.size());
    EXPECT_EQ(lines[8], "2.4\tмм\t1.28\tмм");
    EXPECT_EQ(state.tableRows(",").front(), "2,4\tмм\t1,28\tмм");
    EXPECT_EQ(state.tableRows(",").back(), "0,9\tмм\t3,42\tмм");

    // No step: the calculation stops before the table, and says so.
    state.selectStep(std::nullopt);
    state.calculate();
    const RecordLines stopped = recordOf(state);
    EXPECT_EQ(stopped[3], "Шаг по ширине, мм: 0.0");
    EXPECT_EQ(stopped.back(), "Допустимые значения:");
}

TEST(Record, DecimalSeparator)
{
    EXPECT_EQ(withDecimalSeparator("2.4", ","), "2,4");
    EXPECT_EQ(withDecimalSeparator("12.0", "."), "12.0");
    EXPECT_EQ(withDecimalSeparator("1e-7", ","), "1e-7");
    EXPECT_EQ(recordLine("  3.07 дБ "), "3.07 дБ");
    EXPECT_EQ(recordLine("   "), "");
}

} // namespace
