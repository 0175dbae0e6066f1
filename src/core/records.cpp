// The record of each screen's last calculation (record.h). The inputs are
// the stored values through the same number texts the formula lines use, so
// a field changed since the calculation never reaches the record.

#include "coefficient_block.h"
#include "ekvivalentarea.h"
#include "numbers.h"
#include "record.h"
#include "zamenasop2.h"

#include <cstddef>
#include <string>

namespace ekhometron {

namespace {

constexpr std::string_view kAngleInput = "Угол ввода ПЭП, °";
constexpr std::string_view kHeightInput = "Высота «зарубки» h, мм";
constexpr std::string_view kWidthInput = "Ширина «зарубки» b, мм";

// The sentence of the coefficient block, while the screen shows it.
void appendCoefficientBlock(RecordLines& lines, const CoefficientBlock& block)
{
    if (!block.shown())
        return;
    lines.push_back("Углу " + std::to_string(block.angle) + " ° соответствует коэффициент " +
                    formatDouble(block.coefficient));
    lines.emplace_back("согласно рисунка 22 ГОСТ Р 55724-2013");
}

} // namespace

RecordLines EkvivalentareaPageState::recordLines() const
{
    RecordLines lines{"Расчет эквивалентной площади \"зарубки\"", std::string(kInputsHeading)};
    lines.push_back(recordInput(kAngleInput, std::to_string(angle)));
    lines.push_back(recordInput(kHeightInput, formatDouble(height)));
    lines.push_back(recordInput(kWidthInput, formatDouble(width)));
    lines.emplace_back(kResultsHeading);
    appendCoefficientBlock(lines, coefficientBlock());
    lines.emplace_back("Эквивалентная площадь \"зарубки\":");
    lines.push_back(recordLine(formulaText()));
    lines.push_back(recordLine(areaResultText()));
    return lines;
}

RecordLines Zamenasop2PageState::recordLines() const
{
    RecordLines lines{
        "Настройка чувствительности по имеющейся в распоряжении \"зарубке\", если в НТД указана "
        "только эквивалентная площадь",
        std::string(kInputsHeading),
        recordInput("Эквивалентная площадь по НТД, мм²", formatDouble(equivArea)),
        recordInput(kAngleInput, std::to_string(angle)),
        recordInput(kHeightInput, formatDouble(hAvail)),
        recordInput(kWidthInput, formatDouble(bAvail)),
        std::string(kResultsHeading)};
    appendCoefficientBlock(lines, coefficientBlock());
    lines.emplace_back("Получим эквивалентную площадь \"зарубки\"");
    lines.push_back(recordLine(notchAreaFormulaText()));
    lines.emplace_back("Таким образом:");
    lines.push_back(recordLine(dbFormulaText()));
    lines.push_back(recordLine(dbDiffResultText()));
    if (sentenceShown())
        lines.push_back(recordLine(sentenceText()));
    return lines;
}

} // namespace ekhometron
