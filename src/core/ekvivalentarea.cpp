#include "ekvivalentarea.h"

#include "coefficient_block.h"
#include "notch_coefficient.h"
#include "numbers.h"

namespace ekhometron {

namespace {

constexpr CoefficientBlock coefficientBlock{"  "};

} // namespace

void EkvivalentareaPageState::calculate()
{
    if (!readDecimal(widthController, width) || !readDecimal(heightController, height) ||
        !readWhole(angleController, angle))
        return;
    coefficient = notchCoefficient(static_cast<double>(angle));
    equivArea = roundFixed((coefficient * width) * height, 2);
}

bool EkvivalentareaPageState::coefficientShown() const
{
    return coefficientBlock.shown(angle);
}

std::string EkvivalentareaPageState::angleResultText() const
{
    return coefficientBlock.angleText(angle);
}

std::string EkvivalentareaPageState::coefficientResultText() const
{
    return coefficientBlock.coefficientText(coefficient);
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
