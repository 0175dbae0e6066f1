#include "truba.h"

#include "numbers.h"
#include "screen_fields.h"
#include "screen_lines.h"
#include "screen_texts.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <string>

namespace ekhometron {

namespace {

// Beyond this many legs the count is no longer a number an operator could
// use, and the whole-number text must stay exact.
constexpr double kMostLegs = 1000;

} // namespace

void TrubaPageState::calculate()
{
    if (!readFields(*this))
        return;
    const double rad = alpha * std::numbers::pi / 180;
    const double outer = diameter / 2;
    const double inner = outer - thickness;
    const double sn = std::sin(rad);
    const double cs = std::cos(rad);
    limitAngle = roundFixed(std::asin(1 - (2 * thickness) / diameter) * 180 / std::numbers::pi, 2);

    // The beam's line passes the centre at outer × sin α: it meets the inner
    // circle while that is no more than the inner radius.
    const double q = inner * inner - (outer * sn) * (outer * sn);
    reachesInner = inner > 0 && q >= 0;
    if (reachesInner)
        legLength = roundFixed(outer * cs - std::sqrt(q), 2);
    else
        legLength = roundFixed((2 * outer) * cs, 2);

    const double legs = path / legLength;
    // From 90° on the beam does not go into the wall; a zero leg gives no
    // finite number of legs, a negative one a negative number.
    if (alpha < 90 && std::isfinite(legs) && legLength > 0 && legs >= 0 && legs <= kMostLegs) {
        // A reflector right on a surface is met before that surface reflects
        // the beam: a root indication on the inner surface is the direct beam.
        reflections = std::max(0.0, std::ceil(legs) - 1);
        const double along = path - reflections * legLength;
        // Every second leg of a beam that reaches the inner surface runs back
        // from it; `fromOuter` is the distance along the leg from its end on
        // the outer surface.
        const bool backFromInner = reachesInner && std::fmod(reflections, 2) == 1;
        const double fromOuter = backFromInner ? legLength - along : along;
        depth = roundFixed(
            outer - std::sqrt(outer * outer + fromOuter * fromOuter - ((2 * outer) * fromOuter) * cs), 2);
        // The angle at the pipe's centre between the leg's end on the outer
        // surface and a point x along the leg.
        const auto centreAngle = [&](double x) { return std::atan2(x * sn, outer - x * cs); };
        const double legAngle = centreAngle(legLength);
        if (backFromInner)
            arc = roundFixed(outer * (reflections * legAngle + (legAngle - centreAngle(fromOuter))), 2);
        else
            arc = roundFixed(outer * (reflections * legAngle + centreAngle(fromOuter)), 2);
    } else {
        reflections = std::numeric_limits<double>::quiet_NaN();
        depth = std::numeric_limits<double>::quiet_NaN();
        arc = std::numeric_limits<double>::quiet_NaN();
    }
}

namespace {

using S = TrubaPageState;

// Lines a calculation decides: the angle's warning or the leg, after one.
bool angleTooLarge(const S& s)
{
    return s.calculated && s.alpha >= 90;
}

bool legShown(const S& s)
{
    return s.calculated && !(s.alpha >= 90);
}

// The count only while it is a number.
bool reflectionsShown(const S& s)
{
    return !std::isnan(s.reflections);
}

constexpr ScreenLine<S> kLines[] = {
    {.kind = LineKind::heading, .name = "resultHeading", .fixed = kResultsHeading, .gap = LineGap::close},
    {.kind = LineKind::formula,
     .name = "limitAngleFormulaText",
     .text =
         [](const S& s) {
             return "Наибольший угол ввода, при котором луч достигает внутренней поверхности: "
                    "arcsin(1 - 2*T/D) = arcsin(1 - 2*" +
                    formatDouble(s.thickness) + "/" + formatDouble(s.diameter) +
                    ") = " + formatDouble(s.limitAngle) + "°";
         },
     .gap = LineGap::close},
    {.kind = LineKind::caption,
     .name = "angleWarningText",
     .fixed = kAngleBelowNinetyText,
     .gap = LineGap::close,
     .shown = angleTooLarge},
    {.kind = LineKind::formula,
     .name = "legFormulaText",
     .text =
         [](const S& s) {
             if (s.reachesInner)
                 return "Длина луча до внутренней поверхности трубы: " + formatDouble(s.legLength) + " мм";
             return "Луч не достигает внутренней поверхности трубы; длина хорды до наружной поверхности: " +
                    formatDouble(s.legLength) + " мм";
         },
     .gap = LineGap::close,
     .shown = legShown},
    {.kind = LineKind::caption,
     .name = "reflectionsText",
     .text =
         [](const S& s) {
             if (!reflectionsShown(s))
                 return std::string();
             // A whole number from 0 to 999: exact in both types.
             return "Число отражений луча от поверхностей трубы до отражателя: " +
                    std::to_string(static_cast<std::int64_t>(s.reflections));
         },
     .gap = LineGap::close,
     .shown = reflectionsShown},
    {.kind = LineKind::caption,
     .name = "depthCaption",
     .fixed = "Глубина залегания отражателя от наружной поверхности H:"},
    {.kind = LineKind::result,
     .name = "depthResult",
     .text = [](const S& s) { return millimetresResultText(s.depth); },
     .gap = LineGap::close},
    {.kind = LineKind::caption,
     .name = "arcCaption",
     .fixed = "Расстояние по наружной поверхности от точки выхода луча до отражателя L:"},
    {.kind = LineKind::result,
     .name = "arcResult",
     .text = [](const S& s) { return millimetresResultText(s.arc); },
     .gap = LineGap::item},
};

} // namespace

std::span<const ScreenLine<S>> TrubaPageState::lines()
{
    return kLines;
}

} // namespace ekhometron
