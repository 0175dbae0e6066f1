/*
 * Scales the entered area by a decibel difference and supplies the result lines for it. The
 * calculation leaves its inputs and rounded result in the page state, and the lambdas of the line
 * table format those stored values without recalculating.
 */
#include "sdefekta.h"

#include "numbers.h"
#include "screen_fields.h"
#include "screen_lines.h"

#include <cmath>
#include <string>

namespace ekhometron {

void SdefektaPageState::calculate()
{
    if (!readFields(*this))
        return;
    // Dividing by 20 treats the decibels as an amplitude ratio: with area 7, a difference of -6
    // gives about 0.5012 and 3.5083.
    const double factor = std::pow(10.0, difference / 20);
    detectedArea = roundFixed(area * factor, 4);
}

namespace {

using S = SdefektaPageState;

constexpr ScreenLine<S> kLines[] = {
    {.kind = LineKind::heading, .name = "resultHeading", .fixed = kResultsHeading, .gap = LineGap::close},
    {.kind = LineKind::formula, .name = "formulaText", .fixed = "Sрасчет = Sисходн * 10 (степень-(dA/20)) ="},
    {.kind = LineKind::formula,
     .name = "substitutionText",
     .text =
         [](const S& s) {
             return " = " + formatDouble(s.area) + " * 10 (степень-(" + formatDouble(s.difference) +
                    "/20)) =  ";
         },
     .gap = LineGap::close},
    {.kind = LineKind::caption, .name = "areaCaption", .fixed = "Размер обнаруженного дефекта, мм²"},
    {.kind = LineKind::result,
     .name = "detectedAreaResult",
     .text = [](const S& s) { return " " + formatDouble(s.detectedArea) + " мм²  "; },
     .gap = LineGap::close},
};

} // namespace

std::span<const ScreenLine<S>> SdefektaPageState::lines()
{
    return kLines;
}

} // namespace ekhometron
