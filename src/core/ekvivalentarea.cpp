#include "ekvivalentarea.h"

#include "notch_coefficient.h"
#include "numbers.h"
#include "screen_fields.h"

namespace ekhometron {

void EkvivalentareaPageState::calculate()
{
    if (!readFields(*this))
        return;
    coefficient = notchCoefficient(static_cast<double>(angle));
    equivArea = roundFixed((coefficient * width) * height, 2);
}

CoefficientBlock EkvivalentareaPageState::coefficientBlock() const
{
    // The blanks after the angle's degree sign are this screen's own.
    return {"  ", angle, coefficient};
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
