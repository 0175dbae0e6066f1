/*
 * Works out a decibel correction from an area ratio, a distance ratio and attenuation over the
 * path difference. The calculation stores the three terms and their combination in the page state;
 * the line table then prints the same stored numbers, so the arithmetic on screen adds up. The
 * lines therefore depend on a calculation having filled the state first.
 */
#include "uchetglubiny.h"

#include "decibels.h"
#include "numbers.h"
#include "screen_fields.h"
#include "screen_lines.h"

#include <cmath>
#include <string>

namespace ekhometron {

void UchetGlubinyPageState::calculate()
{
    if (!readFields(*this))
        return;
    // Each term is rounded as it is shown, and the shown terms make the result.
    areaTerm = roundFixed(std::log(equivArea / refArea) * kLog10E * 20, 2);
    // The factor kLog10E turns the natural logarithm into a decimal one. For 100 mm against 50 mm
    // this gives 12.04.
    distanceTerm = roundFixed(std::log(depthNorm / depthRef) * kLog10E * 40, 2);
    // The coefficient is per metre and the distances are in millimetres, hence the 1000. The term
    // turns negative when depthNorm is below depthRef, and subtracting it then raises the result.
    attenuationTerm = roundFixed(2 * attenuation * (depthNorm - depthRef) / 1000, 2);
    // Terms of -6.02, 12.04 and 1 give -19.06; rounding again drops the binary residue of the
    // subtractions.
    dbDiff = roundFixed(areaTerm - distanceTerm - attenuationTerm, 2);
    dbDiffAbs = decibelMagnitude(dbDiff);
}

namespace {

using S = UchetGlubinyPageState;

constexpr ScreenLine<S> kLines[] = {
    {.kind = LineKind::heading, .name = "resultHeading", .fixed = kResultsHeading, .gap = LineGap::close},
    {.kind = LineKind::formula,
     .name = "areaFormulaText",
     .text =
         [](const S& s) {
             return "20*lg(S₁/S₂) = 20*lg(" + formatDouble(s.equivArea) + "/" + formatDouble(s.refArea) +
                    ") = " + formatDouble(s.areaTerm) + " дБ";
         }},
    {.kind = LineKind::formula,
     .name = "distanceFormulaText",
     .text =
         [](const S& s) {
             return "40*lg(r₁/r₂) = 40*lg(" + formatDouble(s.depthNorm) + "/" + formatDouble(s.depthRef) +
                    ") = " + formatDouble(s.distanceTerm) + " дБ";
         }},
    {.kind = LineKind::formula,
     .name = "attenuationFormulaText",
     .text =
         [](const S& s) {
             return "2*δ*(r₁ - r₂)/1000 = 2*" + formatDouble(s.attenuation) + "*(" +
                    formatDouble(s.depthNorm) + " - " + formatDouble(s.depthRef) +
                    ")/1000 = " + formatDouble(s.attenuationTerm) + " дБ";
         }},
    {.kind = LineKind::formula,
     .name = "dbDiffFormulaText",
     .text =
         [](const S& s) {
             // The brackets keep the signs readable when a subtracted term is negative.
             return "ΔN = " + formatDouble(s.areaTerm) + " - (" + formatDouble(s.distanceTerm) + ") - (" +
                    formatDouble(s.attenuationTerm) + ") = ";
         },
     .gap = LineGap::close},
    // Zero gets its own sentence, as by an available notch; only NaN gets none.
    {.kind = LineKind::decibels,
     .name = "dbDiff",
     .gap = LineGap::item,
     .decibels =
         [](const S& s) {
             return SensitivityChange{s.dbDiff, s.dbDiffAbs, true, s.calculated};
         }},
};

} // namespace

std::span<const ScreenLine<S>> UchetGlubinyPageState::lines()
{
    return kLines;
}

} // namespace ekhometron
