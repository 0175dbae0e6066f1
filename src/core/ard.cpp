#include "ard.h"

#include "decibels.h"
#include "near_field.h"
#include "numbers.h"
#include "screen_fields.h"
#include "screen_lines.h"

#include <cmath>
#include <numbers>
#include <span>
#include <string>

namespace ekhometron {

void ArdPageState::calculate()
{
    if (!readFields(*this))
        return;
    const NearField field = nearFieldOf(diameter, frequency, velocity);
    wavelength = field.wavelength;
    nearField = field.nearField;
    threeNearField = roundFixed(3 * nearField, 2);
    ratioTerm =
        roundFixed(std::log(((2 * equivArea) * backWall) / ((wavelength * depth) * depth)) * kLog10E * 20, 2);
    attenuationTerm = roundFixed((2 * attenuation) * (depth - backWall) / 1000, 2);
    gain = roundFixed(attenuationTerm - ratioTerm, 2);
    gainAbs = decibelMagnitude(gain);
    holeDiameter = roundFixed(std::sqrt((4 * equivArea) / std::numbers::pi), 2);
}

namespace {

using S = ArdPageState;

// The advice waits for a calculation, and a result that is no number gives none.
bool sentenceShown(const S& s)
{
    return s.calculated && !std::isnan(s.gain);
}

// Either path within three near fields, where the far-field law is rough.
bool nearFieldWarned(const S& s)
{
    // The comparison is strict, so a path of exactly 3N gives no warning.
    return s.calculated && (s.depth < s.threeNearField || s.backWall < s.threeNearField);
}

// Which way to turn the gain from the back wall's reference level. Its sign
// is the screen's own: positive raises the gain, unlike the notch screens'
// decibels.
std::string sentence(const S& s)
{
    if (s.gain > 0)
        return "Увеличьте усиление относительно опорного уровня донного сигнала на " + formatDouble(s.gain) +
               " дБ";
    // Prints the magnitude, as the verb already says "reduce" and a minus sign would reverse it.
    if (s.gain < 0)
        return "Уменьшите усиление относительно опорного уровня донного сигнала на " +
               formatDouble(s.gainAbs) + " дБ";
    if (s.gain == 0)
        return "Оставьте усиление, при котором донный сигнал на опорном уровне";
    // Reached only by NaN, which fails all three comparisons.
    return {};
}

constexpr ScreenLine<S> kLines[] = {
    {.kind = LineKind::heading, .name = "resultHeading", .fixed = kResultsHeading, .gap = LineGap::close},
    {.kind = LineKind::formula,
     .name = "wavelengthFormulaText",
     .text = [](const S& s) { return wavelengthFormulaText(s.velocity, s.frequency, s.wavelength); }},
    {.kind = LineKind::formula,
     .name = "nearFieldFormulaText",
     .text =
         [](const S& s) {
             return nearFieldFormulaLead(s.diameter, s.wavelength) + " " + formatDouble(s.nearField) + " мм";
         },
     .gap = LineGap::close},
    {.kind = LineKind::formula,
     .name = "ratioFormulaText",
     .text =
         [](const S& s) {
             return "20*lg(2*S*T / (λ*r²)) = 20*lg(2*" + formatDouble(s.equivArea) + "*" +
                    formatDouble(s.backWall) + " / (" + formatDouble(s.wavelength) + "*" +
                    formatDouble(s.depth) + "²)) = " + formatDouble(s.ratioTerm) + " дБ";
         }},
    {.kind = LineKind::formula,
     .name = "attenuationFormulaText",
     .text =
         [](const S& s) {
             return "2*δ*(r - T)/1000 = 2*" + formatDouble(s.attenuation) + "*(" + formatDouble(s.depth) +
                    " - " + formatDouble(s.backWall) + ")/1000 = " + formatDouble(s.attenuationTerm) + " дБ";
         }},
    {.kind = LineKind::formula,
     .name = "gainFormulaText",
     .text =
         [](const S& s) {
             // The brackets keep a negative ratio term readable, as in "-1.0 - (-12.49)". The text
             // stops at the equals sign because the value has its own row, gainResult.
             return "ΔV = " + formatDouble(s.attenuationTerm) + " - (" + formatDouble(s.ratioTerm) + ") = ";
         },
     .gap = LineGap::close},
    {.kind = LineKind::result,
     .name = "gainResult",
     .text = [](const S& s) { return decibelResultText(s.gain); },
     .gap = LineGap::close},
    {.kind = LineKind::caption,
     .name = "sentenceText",
     .text = sentence,
     .gap = LineGap::close,
     .shown = sentenceShown},
    {.kind = LineKind::formula,
     .name = "holeDiameterFormulaText",
     .text =
         [](const S& s) {
             return "Диаметр плоскодонного отверстия той же площади d = √(4*S/π) = √(4*" +
                    formatDouble(s.equivArea) + "/π) = " + formatDouble(s.holeDiameter) + " мм";
         },
     .gap = LineGap::item},
    {.kind = LineKind::caption,
     .name = "nearFieldWarning",
     .text =
         [](const S& s) {
             return "r или T меньше 3N = " + formatDouble(s.threeNearField) +
                    " мм: в ближней зоне расчёт неточен";
         },
     .gap = LineGap::item,
     .shown = nearFieldWarned},
};

} // namespace

std::span<const ScreenLine<S>> ArdPageState::lines()
{
    return kLines;
}

} // namespace ekhometron
