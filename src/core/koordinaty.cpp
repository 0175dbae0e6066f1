#include "koordinaty.h"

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

// Beyond this many reflections the count is no longer a number an operator
// could use, and the whole-number text must stay exact.
constexpr double kMostReflections = 1000;

// The angle from which no beam enters the part.
constexpr double kRightAngle = 90;

} // namespace

void KoordinatyPageState::calculate()
{
    if (!readFields(*this))
        return;
    // From 90° up the beam runs along the surface or back out of the part:
    // there is no reflector to place, and the screen says why instead.
    if (alpha >= kRightAngle) {
        constexpr double nan = std::numeric_limits<double>::quiet_NaN();
        beamDepth = surfaceDistance = reflections = depth = edgeDistance = halfSkip = fullSkip = nan;
        return;
    }
    const double rad = alpha * std::numbers::pi / 180;
    beamDepth = roundFixed(path * std::cos(rad), 2);
    surfaceDistance = roundFixed(path * std::sin(rad), 2);
    const double q = beamDepth / thickness;
    // A reflector exactly on a surface (q a whole number) is reached before
    // the beam is reflected there: ⌈q⌉ − 1 reflections, not ⌊q⌋; the depth is
    // the same by either count. A zero thickness gives no finite quotient.
    if (std::isfinite(q) && q >= 0 && std::ceil(q) - 1 <= kMostReflections) {
        reflections = std::max(0.0, std::ceil(q) - 1);
        if (std::fmod(reflections, 2) == 0)
            depth = roundFixed(beamDepth - reflections * thickness, 2);
        else
            depth = roundFixed((reflections + 1) * thickness - beamDepth, 2);
    } else {
        reflections = std::numeric_limits<double>::quiet_NaN();
        depth = std::numeric_limits<double>::quiet_NaN();
    }
    edgeDistance = roundFixed(surfaceDistance - arrow, 2);
    halfSkip = roundFixed(thickness * std::tan(rad), 2);
    fullSkip = roundFixed((2 * thickness) * std::tan(rad), 2);
}

namespace {

using S = KoordinatyPageState;

// The count only while it is a number.
bool reflectionsShown(const S& s)
{
    return !std::isnan(s.reflections);
}

bool angleTooLarge(const S& s)
{
    return s.alpha >= kRightAngle;
}

constexpr ScreenLine<S> kLines[] = {
    {.kind = LineKind::heading, .name = "resultHeading", .fixed = kResultsHeading, .gap = LineGap::close},
    {.kind = LineKind::formula,
     .name = "beamDepthFormulaText",
     .text =
         [](const S& s) {
             return "h = r * cos α = " + formatDouble(s.path) + " * cos " + formatDouble(s.alpha) +
                    "° = " + formatDouble(s.beamDepth) + " мм";
         }},
    {.kind = LineKind::formula,
     .name = "surfaceDistanceFormulaText",
     .text =
         [](const S& s) {
             return "L = r * sin α = " + formatDouble(s.path) + " * sin " + formatDouble(s.alpha) +
                    "° = " + formatDouble(s.surfaceDistance) + " мм";
         },
     .gap = LineGap::close},
    // No count, and no gap, where the wall folds no beam: no thickness, or an
    // angle of 90° and more, where the next line says so.
    {.kind = LineKind::caption,
     .name = "reflectionsText",
     .text =
         [](const S& s) {
             if (!reflectionsShown(s))
                 return std::string();
             // A whole number from 0 to 1000: exact in both types.
             return "Число отражений луча от поверхностей изделия до отражателя: " +
                    std::to_string(static_cast<std::int64_t>(s.reflections));
         },
     .gap = LineGap::close,
     .shown = reflectionsShown},
    {.kind = LineKind::caption,
     .name = "angleLimitText",
     .fixed = kAngleBelowNinetyText,
     .gap = LineGap::close,
     .shown = angleTooLarge},
    {.kind = LineKind::caption, .name = "depthCaption", .fixed = "Глубина залегания отражателя H:"},
    {.kind = LineKind::result,
     .name = "depthResult",
     .text = [](const S& s) { return millimetresResultText(s.depth); },
     .gap = LineGap::close},
    {.kind = LineKind::caption,
     .name = "surfaceDistanceCaption",
     .fixed = "Расстояние по поверхности от точки выхода луча L:"},
    {.kind = LineKind::result,
     .name = "surfaceDistanceResult",
     .text = [](const S& s) { return millimetresResultText(s.surfaceDistance); },
     .gap = LineGap::close},
    {.kind = LineKind::caption,
     .name = "edgeDistanceCaption",
     .fixed = "Расстояние по поверхности от передней грани ПЭП L - n:"},
    {.kind = LineKind::result,
     .name = "edgeDistanceResult",
     .text = [](const S& s) { return millimetresResultText(s.edgeDistance); },
     .gap = LineGap::close},
    {.kind = LineKind::formula,
     .name = "halfSkipFormulaText",
     .text =
         [](const S& s) {
             return "Половина шага прозвучивания T * tg α = " + formatDouble(s.thickness) + " * tg " +
                    formatDouble(s.alpha) + "° = " + formatDouble(s.halfSkip) + " мм";
         }},
    {.kind = LineKind::formula,
     .name = "fullSkipFormulaText",
     .text =
         [](const S& s) {
             return "Шаг прозвучивания 2 * T * tg α = 2 * " + formatDouble(s.thickness) + " * tg " +
                    formatDouble(s.alpha) + "° = " + formatDouble(s.fullSkip) + " мм";
         },
     .gap = LineGap::item},
};

} // namespace

std::span<const ScreenLine<S>> KoordinatyPageState::lines()
{
    return kLines;
}

} // namespace ekhometron
