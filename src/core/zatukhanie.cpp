/*
 * Works out the attenuation of ultrasound from two back-wall echoes and describes the lines that
 * show the working. calculate() turns the field values into a distance term and then the
 * attenuation. The entries of kLines format those same members whenever their lambdas are called,
 * so the formulas show the stored numbers, rounding included.
 */
#include "zatukhanie.h"

#include "decibels.h"
#include "numbers.h"
#include "screen_fields.h"
#include "screen_lines.h"

#include <cmath>
#include <span>
#include <string>

namespace ekhometron {

void ZatukhaniePageState::calculate()
{
    // Leaving here keeps the distance term and attenuation of the calculation before.
    if (!readFields(*this))
        return;
    // With T = 50, n = 2, m = 4, Vn = 30 and Vm = 40 this is 20·lg 2 = 6.02, and the attenuation
    // (10 − 6.02) / (100 · 2) · 1000 = 19.9 dB/m.
    distanceTerm = roundFixed(std::log(secondEcho / firstEcho) * kLog10E * 20, 2);
    // The sound goes there and back: 2·T per echo; dB/mm to dB/m.
    attenuation = roundFixed(
        ((gainSecond - gainFirst) - distanceTerm) / ((2 * thickness) * (secondEcho - firstEcho)) * 1000, 2);
}

namespace {

using S = ZatukhaniePageState;

constexpr ScreenLine<S> kLines[] = {
    {.kind = LineKind::heading, .name = "resultHeading", .fixed = kResultsHeading, .gap = LineGap::close},
    {.kind = LineKind::formula,
     .name = "distanceFormulaText",
     .text =
         [](const S& s) {
             return "20*lg(m/n) = 20*lg(" + formatDouble(s.secondEcho) + "/" + formatDouble(s.firstEcho) +
                    ") = " + formatDouble(s.distanceTerm) + " дБ";
         }},
    {.kind = LineKind::formula,
     .name = "attenuationFormulaText",
     .text =
         [](const S& s) {
             // The distance term has brackets of its own because it is negative when m < n.
             return "δ = ((Vm - Vn) - 20*lg(m/n)) / (2*T*(m - n)) * 1000 = ((" + formatDouble(s.gainSecond) +
                    " - " + formatDouble(s.gainFirst) + ") - (" + formatDouble(s.distanceTerm) + ")) / (2*" +
                    formatDouble(s.thickness) + "*(" + formatDouble(s.secondEcho) + " - " +
                    formatDouble(s.firstEcho) + ")) * 1000 =";
         },
     .gap = LineGap::close},
    {.kind = LineKind::caption, .name = "attenuationCaption", .fixed = "Коэффициент затухания δ:"},
    {.kind = LineKind::result,
     .name = "attenuationResult",
     .text = [](const S& s) { return " " + formatDouble(s.attenuation) + " дБ/м "; },
     .gap = LineGap::close},
    // Where the relation holds, the same after every calculation: for the
    // eye, no part of what an operator copies.
    {.kind = LineKind::caption,
     .name = "farFieldNote",
     .fixed = "Оба донных сигнала должны лежать в дальней зоне ПЭП; потери при отражении от поверхностей не "
              "учитываются.",
     .gap = LineGap::item,
     .recorded = false},
};

} // namespace

// The table is static and its lambdas capture nothing, so the span stays valid and serves every
// state object.
std::span<const ScreenLine<S>> ZatukhaniePageState::lines()
{
    return kLines;
}

} // namespace ekhometron
