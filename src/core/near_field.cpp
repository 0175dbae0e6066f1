#include "near_field.h"

#include "numbers.h"

namespace ekhometron {

NearField nearFieldOf(double diameter, double frequency, double velocity)
{
    NearField field;
    field.wavelength = roundFixed(velocity / (frequency * 1000), 4);
    field.nearField = roundFixed((diameter * diameter) / (4 * field.wavelength), 2);
    return field;
}

std::string wavelengthFormulaText(double velocity, double frequency, double wavelength)
{
    return "λ = c / (1000 * f) = " + formatDouble(velocity) + " / (1000 * " + formatDouble(frequency) +
           ") = " + formatDouble(wavelength) + " мм";
}

std::string nearFieldFormulaLead(double diameter, double wavelength)
{
    return "N = D² / (4 * λ) = " + formatDouble(diameter) + "² / (4 * " + formatDouble(wavelength) + ") =";
}

} // namespace ekhometron
