#include "perekhod.h"

#include "decibels.h"
#include "numbers.h"
#include "screen_fields.h"
#include "screen_lines.h"

#include <cmath>
#include <span>
#include <string>

namespace ekhometron {

void PerekhodPageState::calculate()
{
    if (!readFields(*this))
        return;
    gainDiff = roundFixed(gainPart - gainBlock, 2);
    distanceTerm = roundFixed(std::log(pathPart / pathBlock) * kLog10E * 20, 2);
    attenuationTerm = roundFixed((2 * attenuation) * (pathPart - pathBlock) / 1000, 2);
    transfer = roundFixed(gainDiff - distanceTerm - attenuationTerm, 2);
    transferAbs = decibelMagnitude(transfer);
}

namespace {

using S = PerekhodPageState;

// The sentence only once a calculation has completed, and none for NaN; a
// zero says that no change is needed.
bool sentenceShown(const S& s)
{
    return s.calculated && !std::isnan(s.transfer);
}

constexpr ScreenLine<S> kLines[] = {
    {.kind = LineKind::heading, .name = "resultHeading", .fixed = kResultsHeading, .gap = LineGap::close},
    {.kind = LineKind::formula,
     .name = "gainDiffFormulaText",
     .text =
         [](const S& s) {
             return "Vи - V₀ = " + formatDouble(s.gainPart) + " - " + formatDouble(s.gainBlock) + " = " +
                    formatDouble(s.gainDiff) + " дБ";
         }},
    {.kind = LineKind::formula,
     .name = "distanceFormulaText",
     .text =
         [](const S& s) {
             return "20*lg(sи/s₀) = 20*lg(" + formatDouble(s.pathPart) + "/" + formatDouble(s.pathBlock) +
                    ") = " + formatDouble(s.distanceTerm) + " дБ";
         }},
    {.kind = LineKind::formula,
     .name = "attenuationFormulaText",
     .text =
         [](const S& s) {
             return "2*δ*(sи - s₀)/1000 = 2*" + formatDouble(s.attenuation) + "*(" +
                    formatDouble(s.pathPart) + " - " + formatDouble(s.pathBlock) +
                    ")/1000 = " + formatDouble(s.attenuationTerm) + " дБ";
         }},
    {.kind = LineKind::formula,
     .name = "transferFormulaText",
     .text =
         [](const S& s) {
             return "ΔA = " + formatDouble(s.gainDiff) + " - (" + formatDouble(s.distanceTerm) + ") - (" +
                    formatDouble(s.attenuationTerm) + ") = ";
         },
     .gap = LineGap::close},
    // The box and the sentence under it, close as on the other sensitivity
    // screens; the page puts the gap under them, which stands whether the
    // sentence does or not.
    {.kind = LineKind::result,
     .name = "transferResult",
     .text = [](const S& s) { return decibelResultText(s.transfer); }},
    // The sentence in the areas' convention, where a positive value lowers
    // the sensitivity: the transfer's sign is the other way round.
    {.kind = LineKind::caption,
     .name = "sentenceText",
     .text = [](const S& s) { return sensitivitySentence(-s.transfer, s.transferAbs); },
     .shown = sentenceShown},
};

} // namespace

std::span<const ScreenLine<S>> PerekhodPageState::lines()
{
    return kLines;
}

} // namespace ekhometron
