#include "zamenasop2.h"

#include "decibels.h"
#include "notch_coefficient.h"
#include "numbers.h"
#include "screen_fields.h"
#include "screen_lines.h"

#include <cmath>

namespace ekhometron {

void Zamenasop2PageState::calculate()
{
    if (!readFields(*this))
        return;
    coefficient = notchCoefficient(static_cast<double>(angle));
    notchArea = roundFixed(coefficient * hAvail * bAvail, 2);
    // Rounded once, at the end: neither the quotient nor the logarithm is.
    dbDiff = roundFixed(std::log(equivArea / notchArea) * kLog10E * 20, 2);
    dbDiffAbs = decibelMagnitude(dbDiff);
}

CoefficientBlock Zamenasop2PageState::coefficientBlock() const
{
    // The blanks after the angle's degree sign and after "Углу" are this
    // screen's own.
    return {.anglePadding = " ", .angle = angle, .coefficient = coefficient, .leadPadding = "  "};
}

namespace {

using S = Zamenasop2PageState;

constexpr ScreenLine<S> kLines[] = {
    // Off the curve an empty line stands in its place.
    {.kind = LineKind::coefficient,
     .name = "coefficient",
     .coefficient = [](const S& s) { return s.coefficientBlock(); }},
    {.kind = LineKind::heading, .name = "resultHeading", .fixed = kResultsHeading, .gap = LineGap::close},
    {.kind = LineKind::caption,
     .name = "notchAreaCaption",
     .fixed = "Получим эквивалентную площадь \"зарубки\""},
    {.kind = LineKind::formula,
     .name = "notchAreaFormulaText",
     .text =
         [](const S& s) {
             return "S зарубки = N * h * b = " + formatDouble(s.coefficient) + " * " +
                    formatDouble(s.hAvail) + " * " + formatDouble(s.bAvail) + " = " +
                    formatDouble(s.notchArea) + " мм2";
         }},
    {.kind = LineKind::caption, .name = "thusCaption", .fixed = "Таким образом:"},
    {.kind = LineKind::formula,
     .name = "dbFormulaText",
     .text =
         [](const S& s) {
             return "20*lg(S плоск/S зарубки)) = 20*lg(" + formatDouble(s.equivArea) + "/" +
                    formatDouble(s.notchArea) + ") = ";
         }},
    // Zero gets its own sentence here; only NaN gets none.
    {.kind = LineKind::decibels,
     .name = "decibels",
     .gap = LineGap::close,
     .decibels =
         [](const S& s) {
             return SensitivityChange{s.dbDiff, s.dbDiffAbs, true, s.calculated};
         }},
};

} // namespace

std::span<const ScreenLine<S>> Zamenasop2PageState::lines()
{
    return kLines;
}

} // namespace ekhometron
