#include "blizhnyayazona.h"

#include "near_field.h"
#include "numbers.h"
#include "screen_fields.h"
#include "screen_lines.h"

#include <cmath>
#include <numbers>
#include <span>
#include <string>

namespace ekhometron {

namespace {

// arcsin in degrees; NaN for a sine beyond ±1 (the beam has no such edge).
double asinDegrees(double sine)
{
    // std::asin returns NaN outside its domain instead of throwing, and the NaN passes through the
    // conversion to degrees.
    return (std::asin(sine) * 180) / std::numbers::pi;
}

} // namespace

void BlizhnyayaZonaPageState::calculate()
{
    if (!readFields(*this))
        return;
    const NearField field = nearFieldOf(diameter, frequency, velocity);
    wavelength = field.wavelength;
    nearField = field.nearField;
    halfAngle6 = roundFixed(asinDegrees((0.514 * wavelength) / diameter), 2);
    halfAngle0 = roundFixed(asinDegrees((1.22 * wavelength) / diameter), 2);
}

namespace {

using S = BlizhnyayaZonaPageState;

std::string degrees(double angle)
{
    return " " + formatDouble(angle) + " °  ";
}

constexpr ScreenLine<S> kLines[] = {
    {.kind = LineKind::heading, .name = "resultHeading", .fixed = kResultsHeading, .gap = LineGap::close},
    {.kind = LineKind::formula,
     .name = "wavelengthFormulaText",
     .text = [](const S& s) { return wavelengthFormulaText(s.velocity, s.frequency, s.wavelength); },
     .gap = LineGap::close},
    {.kind = LineKind::caption, .name = "nearFieldCaption", .fixed = "Длина ближней зоны:"},
    {.kind = LineKind::formula,
     .name = "nearFieldFormulaText",
     .text = [](const S& s) { return nearFieldFormulaLead(s.diameter, s.wavelength); }},
    {.kind = LineKind::result,
     .name = "nearFieldResult",
     .text = [](const S& s) { return millimetresResultText(s.nearField); },
     .gap = LineGap::close},
    {.kind = LineKind::caption,
     .name = "halfAngle6Caption",
     .fixed = "Половина угла раскрытия по уровню -6 дБ (эхо-метод):"},
    {.kind = LineKind::formula,
     .name = "halfAngle6FormulaText",
     .text =
         [](const S& s) {
             return "θ = arcsin(0.514 * λ / D) = arcsin(0.514 * " + formatDouble(s.wavelength) + " / " +
                    formatDouble(s.diameter) + ") =";
         }},
    {.kind = LineKind::result,
     .name = "halfAngle6Result",
     .text = [](const S& s) { return degrees(s.halfAngle6); },
     .gap = LineGap::close},
    {.kind = LineKind::caption,
     .name = "halfAngle0Caption",
     .fixed = "Половина угла раскрытия до первого нуля:"},
    {.kind = LineKind::formula,
     .name = "halfAngle0FormulaText",
     .text =
         [](const S& s) {
             return "θ₀ = arcsin(1.22 * λ / D) = arcsin(1.22 * " + formatDouble(s.wavelength) + " / " +
                    formatDouble(s.diameter) + ") =";
         }},
    {.kind = LineKind::result,
     .name = "halfAngle0Result",
     .text = [](const S& s) { return degrees(s.halfAngle0); },
     .gap = LineGap::close},
    // A reminder for the eye, the same after every calculation: no part of
    // what an operator copies.
    {.kind = LineKind::caption,
     .name = "prismNote",
     .fixed = "У наклонного ПЭП часть ближней зоны лежит в призме, и в металле она короче.",
     .gap = LineGap::item,
     .recorded = false},
};

} // namespace

std::span<const ScreenLine<S>> BlizhnyayaZonaPageState::lines()
{
    // The span refers to a constant array with static storage, so it stays valid without any state
    // object; the values come in when a row's function is called with one.
    return kLines;
}

} // namespace ekhometron
