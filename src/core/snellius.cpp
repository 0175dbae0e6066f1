#include "snellius.h"

#include "numbers.h"
#include "screen_fields.h"
#include "screen_lines.h"

#include <cmath>

namespace ekhometron {

namespace {

// π to thirteen places, in both conversions: the full double would move some
// results in their last shown digit.
constexpr double _pi = 3.1415926535897;

} // namespace

void SnelliusPageState::calculate()
{
    if (!readFields(*this))
        return;
    const double alpha1Radians = (alpha1 * _pi) / 180;
    const double q = (v2 * std::sin(alpha1Radians)) / v1;
    // Outside -1..1 the arcsine is NaN: no refracted wave, and the box says so.
    alpha2 = roundFixed((std::asin(q) * 180) / _pi, 2);
}

namespace {

using S = SnelliusPageState;

constexpr ScreenLine<S> kLines[] = {
    {.kind = LineKind::heading, .name = "resultHeading", .fixed = kResultsHeading, .gap = LineGap::item},
    {.kind = LineKind::caption, .name = "alpha2Caption", .fixed = "Угол ввода ПЭП в материале № 2 составит:"},
    {.kind = LineKind::formula, .name = "formulaText", .fixed = "α₂ = arcsin(v₂ * sin α₁ / v₁) ="},
    {.kind = LineKind::formula,
     .name = "substitutionText",
     .text =
         [](const S& s) {
             return "= arcsin(" + formatDouble(s.v2) + " * sin( " + formatDouble(s.alpha1) + " ) / " +
                    formatDouble(s.v1) + ") = ";
         }},
    {.kind = LineKind::result,
     .name = "alpha2Result",
     .text = [](const S& s) { return " " + formatDouble(s.alpha2) + " °  "; },
     .gap = LineGap::item},
};

} // namespace

std::span<const ScreenLine<S>> SnelliusPageState::lines()
{
    return kLines;
}

} // namespace ekhometron
