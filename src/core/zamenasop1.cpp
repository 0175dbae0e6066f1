#include "zamenasop1.h"

#include "decibels.h"
#include "numbers.h"
#include "screen_fields.h"
#include "screen_lines.h"

#include <cmath>
#include <string>

namespace ekhometron {

void Zamenasop1PageState::calculate()
{
    if (!readFields(*this))
        return;

    // Each step works on the rounded value the line above it shows.
    const double normArea = hNorm * bNorm;
    const double availArea = hAvail * bAvail;
    areaRatio = roundFixed(normArea / availArea, 6);
    lgRatio = roundFixed(std::log(areaRatio) * kLog10E, 6);
    dbDiff = roundFixed(lgRatio * 20, 2);
    dbDiffAbs = decibelMagnitude(dbDiff);
}

namespace {

using S = Zamenasop1PageState;

constexpr ScreenLine<S> kLines[] = {
    {.kind = LineKind::heading, .name = "resultHeading", .fixed = kResultsHeading, .gap = LineGap::close},
    // The divisor in brackets: it is the whole product S₂.
    {.kind = LineKind::formula,
     .name = "ratioFormulaText",
     .text =
         [](const S& s) {
             return "20*lg(S₁/S₂) = 20*lg(" + formatDouble(s.hNorm) + " * " + formatDouble(s.bNorm) + " / (" +
                    formatDouble(s.hAvail) + " * " + formatDouble(s.bAvail) + ")) = ";
         }},
    {.kind = LineKind::formula,
     .name = "areaRatioFormulaText",
     .text = [](const S& s) { return "= 20*lg(" + formatDouble(s.areaRatio) + ") = "; }},
    {.kind = LineKind::formula,
     .name = "lgRatioFormulaText",
     .text = [](const S& s) { return "= 20*" + formatDouble(s.lgRatio) + " = "; },
     .gap = LineGap::close},
    // No sentence for zero: this screen never says that no change is needed.
    {.kind = LineKind::decibels,
     .name = "dbDiff",
     .gap = LineGap::close,
     .decibels =
         [](const S& s) {
             return SensitivityChange{s.dbDiff, s.dbDiffAbs, false, s.calculated};
         }},
};

} // namespace

std::span<const ScreenLine<S>> Zamenasop1PageState::lines()
{
    return kLines;
}

} // namespace ekhometron
