// The record of each screen's last calculation (record.h). The inputs are
// the stored values through the same number texts the formula lines use, so
// a field changed since the calculation never reaches the record.

#include "numbers.h"
#include "podborzarubki.h"
#include "record.h"
#include "sdefekta.h"
#include "snellius.h"
#include "zamenasop1.h"

#include <cstddef>
#include <string>

namespace ekhometron {

namespace {

// The label ends with its unit and has no colon, as recordInput() adds ": " itself: a stored angle
// of 50 gives "Угол ввода ПЭП, °: 50.0".
constexpr std::string_view kAngleInput = "Угол ввода ПЭП, °";

} // namespace

// The step is recorded from widthStep, the number the calculation took from the choice, and not
// from the drop-down's text. The table's rows come last, so with an empty table the record ends at
// the caption above them.
RecordLines PodborZarubkiPageState::recordLines() const
{
    RecordLines lines{
        "Подбор размеров \"зарубки\" для изготовления настроечного образца по известной эквивалентной "
        "площади и углу ввода ПЭП. (Коэффициенты по ГОСТ Р 55724-2013)",
        std::string(kInputsHeading),
        recordInput("Эквивалентная площадь, мм²", formatDouble(equivArea)),
        recordInput("Шаг по ширине, мм", formatDouble(widthStep)),
        recordInput(kAngleInput, formatDouble(angle)),
        std::string(kResultsHeading),
        recordLine(resultLineText()),
        "Допустимые значения:"};
    // tableRows() returns a fresh vector that lives until the loop ends, so its strings can be
    // moved out without touching the state. The "." leaves the numbers as formatDouble() wrote
    // them.
    for (std::string& row : tableRows("."))
        lines.push_back(std::move(row));
    return lines;
}

// Pairs widths[i] with heights[i], so both vectors must keep the same order. The separator is
// replaced in the numbers only: 2.4 and 5.0 with "," give "2,4", "мм", "5,0" and "мм", with tabs
// between the cells.
RecordLines PodborZarubkiPageState::tableRows(std::string_view decimalSeparator) const
{
    RecordLines rows;
    rows.reserve(widths.size());
    // Stops at the shorter vector, so a width without a height gives no row and neither index runs
    // past its end.
    for (std::size_t i = 0; i < widths.size() && i < heights.size(); ++i) {
        rows.push_back(withDecimalSeparator(formatDouble(widths[i]), decimalSeparator) + "\tмм\t" +
                       withDecimalSeparator(formatDouble(heights[i]), decimalSeparator) + "\tмм");
    }
    return rows;
}

// The general formula is a fixed text and needs no trimming; the substituted values and the result
// come from the screen's own text functions, and recordLine() takes off the blanks at their ends.
RecordLines SdefektaPageState::recordLines() const
{
    return {"Расчёт эквивалентной площади дефекта, выраженной в децибелах.",
            std::string(kInputsHeading),
            recordInput("Эквивалентная площадь искомого дефекта S, мм²", formatDouble(area)),
            recordInput("Разница dA, дБ", formatDouble(difference)),
            std::string(kResultsHeading),
            "Sрасчет = Sисходн * 10 (степень-(dA/20)) =",
            recordLine(substitutionText()),
            "Размер обнаруженного дефекта, мм²",
            recordLine(detectedAreaResultText())};
}

// The lines go into a local vector first, not straight into the return, because the sentence at
// the end is optional.
RecordLines Zamenasop1PageState::recordLines() const
{
    RecordLines lines{"Замена настроечного образца с одной \"зарубкой\" на настроечный образец с другой "
                      "\"зарубкой\", без учета глубины залегания \"зарубки\".",
                      std::string(kInputsHeading),
                      recordInput("Высота нормативной «зарубки» h, мм", formatDouble(hNorm)),
                      recordInput("Ширина нормативной «зарубки» b, мм", formatDouble(bNorm)),
                      recordInput("Высота «зарубки» образца h, мм", formatDouble(hAvail)),
                      recordInput("Ширина «зарубки» образца b, мм", formatDouble(bAvail)),
                      std::string(kResultsHeading),
                      recordLine(ratioFormulaText()),
                      recordLine(areaRatioFormulaText()),
                      recordLine(lgRatioFormulaText()),
                      recordLine(dbDiffResultText())};
    // The record follows the same condition as the sentence itself, so without one it ends at the
    // decibel result and has no empty line there.
    if (sentenceShown())
        lines.push_back(recordLine(sentenceText()));
    return lines;
}

// The number of lines is fixed, so the list is returned directly, in record order. Speeds pass
// through formatDouble() too, so a whole value keeps its point: 3230 is recorded as "3230.0".
RecordLines SnelliusPageState::recordLines() const
{
    return {"Расчет угла ввода ПЭП производится по закону Снеллиуса",
            std::string(kInputsHeading),
            recordInput("Угол ввода ПЭП в материале № 1, °", formatDouble(alpha1)),
            recordInput("Скорость волны в материале № 1, м/с", formatDouble(v1)),
            recordInput("Скорость волны в материале № 2, м/с", formatDouble(v2)),
            std::string(kResultsHeading),
            "Угол ввода ПЭП в материале № 2 составит:",
            "α₂ = arcsin(v₂ * sin α₁ / v₁) =",
            recordLine(substitutionText()),
            recordLine(alpha2ResultText())};
}

} // namespace ekhometron
