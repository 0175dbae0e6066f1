/*
 * Computes a notch's equivalent area from the entered width, height and angle, and lays out the
 * result as a fixed table of lines whose lambdas read the stored state, so calculate() must run
 * before the lines show new values.
 */
#include "ekvivalentarea.h"

#include "notch_coefficient.h"
#include "numbers.h"
#include "screen_fields.h"
#include "screen_lines.h"

namespace ekhometron {

void EkvivalentareaPageState::calculate()
{
    // On a failed read the previous coefficient and area stay as they were.
    if (!readFields(*this))
        return;
    coefficient = notchCoefficient(static_cast<double>(angle));
    // N is already rounded to 2 digits, so the area agrees with the factors displayed: 50° gives N
    // = 1.17, and 2 × 1.5 mm then gives 3.51. Off the curve N is 0, and so is the area.
    equivArea = roundFixed((coefficient * width) * height, 2);
}

CoefficientBlock EkvivalentareaPageState::coefficientBlock() const
{
    // The blanks after the angle's degree sign are this screen's own.
    return {"  ", angle, coefficient};
}

namespace {

using S = EkvivalentareaPageState;

constexpr ScreenLine<S> kLines[] = {
    // Off the curve an empty line stands in its place.
    {.kind = LineKind::coefficient,
     .name = "coefficient",
     .coefficient = [](const S& s) { return s.coefficientBlock(); }},
    {.kind = LineKind::heading, .name = "resultHeading", .fixed = kResultsHeading, .gap = LineGap::close},
    {.kind = LineKind::caption, .name = "areaCaption", .fixed = "Эквивалентная площадь \"зарубки\":"},
    {.kind = LineKind::formula,
     .name = "formulaText",
     .text =
         [](const S& s) {
             return "Sп = N * b * h = " + formatDouble(s.coefficient) + " * " + formatDouble(s.width) +
                    " * " + formatDouble(s.height) + " = ";
         }},
    {.kind = LineKind::result,
     .name = "areaResult",
     .text = [](const S& s) { return " " + formatDouble(s.equivArea) + " мм² "; },
     .gap = LineGap::item},
};

} // namespace

std::span<const ScreenLine<S>> EkvivalentareaPageState::lines()
{
    // The table has static storage, so the span stays valid after the return.
    return kLines;
}

} // namespace ekhometron
