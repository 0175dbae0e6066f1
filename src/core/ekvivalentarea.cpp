#include "core/ekvivalentarea.h"

#include "core/notch_coefficient.h"
#include "core/numbers.h"

namespace ekhometron {

void EkvivalentareaPageState::calculate()
{
    const auto parsedWidth = parseDecimal(widthController);
    if (!parsedWidth)
        return;
    width = *parsedWidth;

    const auto parsedHeight = parseDecimal(heightController);
    if (!parsedHeight)
        return;
    height = *parsedHeight;

    const auto parsedAngle = parseWhole(angleController);
    if (!parsedAngle)
        return;
    angle = *parsedAngle;

    coefficient = notchCoefficient(static_cast<double>(angle));
    equivArea = roundFixed((coefficient * width) * height, 2);
}

bool EkvivalentareaPageState::coefficientShown() const
{
    return angle >= 38;
}

std::string EkvivalentareaPageState::angleResultText() const
{
    return " " + std::to_string(angle) + " °  ";
}

std::string EkvivalentareaPageState::coefficientResultText() const
{
    return " " + formatDouble(coefficient);
}

std::string EkvivalentareaPageState::formulaText() const
{
    return "Sп = N * b * h = " + formatDouble(coefficient) + " * " + formatDouble(width) + " * " +
           formatDouble(height) + " = ";
}

std::string EkvivalentareaPageState::areaResultText() const
{
    return " " + formatDouble(equivArea) + " мм² ";
}

} // namespace ekhometron
