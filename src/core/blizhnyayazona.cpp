#include "blizhnyayazona.h"

#include "numbers.h"
#include "record.h"
#include "screen_fields.h"

#include <cmath>
#include <numbers>

namespace ekhometron {

namespace {

// arcsin in degrees; NaN for a sine beyond ±1 (the beam has no such edge).
double asinDegrees(double sine)
{
    return (std::asin(sine) * 180) / std::numbers::pi;
}

} // namespace

void BlizhnyayaZonaPageState::calculate()
{
    if (!readFields(*this))
        return;
    // The velocity is in m/s and the frequency in MHz: λ in mm.
    wavelength = roundFixed(velocity / (frequency * 1000), 3);
    nearField = roundFixed((diameter * diameter) / (4 * wavelength), 2);
    halfAngle6 = roundFixed(asinDegrees((0.514 * wavelength) / diameter), 2);
    halfAngle0 = roundFixed(asinDegrees((1.22 * wavelength) / diameter), 2);
}

std::string BlizhnyayaZonaPageState::wavelengthFormulaText() const
{
    return "λ = c / (1000 * f) = " + formatDouble(velocity) + " / (1000 * " + formatDouble(frequency) +
           ") = " + formatDouble(wavelength) + " мм";
}

std::string BlizhnyayaZonaPageState::nearFieldFormulaText() const
{
    return "N = D² / (4 * λ) = " + formatDouble(diameter) + "² / (4 * " + formatDouble(wavelength) + ") =";
}

std::string BlizhnyayaZonaPageState::nearFieldResultText() const
{
    return " " + formatDouble(nearField) + " мм ";
}

std::string BlizhnyayaZonaPageState::halfAngle6FormulaText() const
{
    return "θ = arcsin(0.514 * λ / D) = arcsin(0.514 * " + formatDouble(wavelength) + " / " +
           formatDouble(diameter) + ") =";
}

std::string BlizhnyayaZonaPageState::halfAngle6ResultText() const
{
    return " " + formatDouble(halfAngle6) + " °  ";
}

std::string BlizhnyayaZonaPageState::halfAngle0FormulaText() const
{
    return "θ₀ = arcsin(1.22 * λ / D) = arcsin(1.22 * " + formatDouble(wavelength) + " / " +
           formatDouble(diameter) + ") =";
}

std::string BlizhnyayaZonaPageState::halfAngle0ResultText() const
{
    return " " + formatDouble(halfAngle0) + " °  ";
}

// The inputs are the stored values, so that a field changed since the
// calculation never reaches the record.
RecordLines BlizhnyayaZonaPageState::recordLines() const
{
    return {"Длина ближней зоны и угол раскрытия диаграммы направленности ПЭП с круглым пьезоэлементом",
            std::string(kInputsHeading),
            recordInput("Диаметр пьезоэлемента D, мм", formatDouble(diameter)),
            recordInput("Частота ПЭП f, МГц", formatDouble(frequency)),
            recordInput("Скорость ультразвуковой волны c, м/с", formatDouble(velocity)),
            std::string(kResultsHeading),
            recordLine(wavelengthFormulaText()),
            "Длина ближней зоны:",
            recordLine(nearFieldFormulaText()),
            recordLine(nearFieldResultText()),
            "Половина угла раскрытия по уровню -6 дБ (эхо-метод):",
            recordLine(halfAngle6FormulaText()),
            recordLine(halfAngle6ResultText()),
            "Половина угла раскрытия до первого нуля:",
            recordLine(halfAngle0FormulaText()),
            recordLine(halfAngle0ResultText())};
}

} // namespace ekhometron
