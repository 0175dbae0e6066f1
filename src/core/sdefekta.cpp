#include "sdefekta.h"

#include "numbers.h"
#include "screen_fields.h"

#include <cmath>

namespace ekhometron {

void SdefektaPageState::calculate()
{
    if (!readFields(*this))
        return;
    const double factor = std::pow(10.0, difference / 20);
    detectedArea = roundFixed(area * factor, 4);
}

std::string SdefektaPageState::substitutionText() const
{
    return " = " + formatDouble(area) + " * 10 (степень-(" + formatDouble(difference) + "/20)) =  ";
}

std::string SdefektaPageState::detectedAreaResultText() const
{
    return " " + formatDouble(detectedArea) + " мм²  ";
}

} // namespace ekhometron
