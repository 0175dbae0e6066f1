#include "koordinaty.h"

#include "numbers.h"
#include "screen_fields.h"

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

std::string millimetres(double value)
{
    return " " + formatDouble(value) + " мм ";
}

} // namespace

void KoordinatyPageState::calculate()
{
    if (!readFields(*this))
        return;
    const double rad = alpha * std::numbers::pi / 180;
    beamDepth = roundFixed(path * std::cos(rad), 2);
    surfaceDistance = roundFixed(path * std::sin(rad), 2);
    const double q = beamDepth / thickness;
    // A zero thickness gives no finite quotient, an angle past 90° a
    // negative one: neither is a beam folded by the wall.
    if (std::isfinite(q) && q >= 0 && q <= kMostReflections) {
        reflections = std::floor(q);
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

std::string KoordinatyPageState::beamDepthFormulaText() const
{
    return "h = r * cos α = " + formatDouble(path) + " * cos " + formatDouble(alpha) +
           "° = " + formatDouble(beamDepth) + " мм";
}

std::string KoordinatyPageState::surfaceDistanceFormulaText() const
{
    return "L = r * sin α = " + formatDouble(path) + " * sin " + formatDouble(alpha) +
           "° = " + formatDouble(surfaceDistance) + " мм";
}

bool KoordinatyPageState::reflectionsShown() const
{
    return !std::isnan(reflections);
}

std::string KoordinatyPageState::reflectionsText() const
{
    if (!reflectionsShown())
        return {};
    // A whole number from 0 to 1000: exact in both types.
    return "Число отражений луча от поверхностей изделия до отражателя: " +
           std::to_string(static_cast<std::int64_t>(reflections));
}

std::string KoordinatyPageState::depthResultText() const
{
    return millimetres(depth);
}

std::string KoordinatyPageState::surfaceDistanceResultText() const
{
    return millimetres(surfaceDistance);
}

std::string KoordinatyPageState::edgeDistanceResultText() const
{
    return millimetres(edgeDistance);
}

std::string KoordinatyPageState::halfSkipFormulaText() const
{
    return "Половина шага прозвучивания T * tg α = " + formatDouble(thickness) + " * tg " +
           formatDouble(alpha) + "° = " + formatDouble(halfSkip) + " мм";
}

std::string KoordinatyPageState::fullSkipFormulaText() const
{
    return "Шаг прозвучивания 2 * T * tg α = 2 * " + formatDouble(thickness) + " * tg " +
           formatDouble(alpha) + "° = " + formatDouble(fullSkip) + " мм";
}

// The inputs are the stored values through the same number texts the formula
// lines use, so a field changed since the calculation never reaches the record.
RecordLines KoordinatyPageState::recordLines() const
{
    RecordLines lines{"Координаты отражателя при контроле наклонным ПЭП",
                      std::string(kInputsHeading),
                      recordInput("Угол ввода ПЭП α, °", formatDouble(alpha)),
                      recordInput("Толщина сварного соединения T, мм", formatDouble(thickness)),
                      recordInput("Расстояние по лучу r, мм", formatDouble(path)),
                      recordInput("Стрела ПЭП n, мм", formatDouble(arrow)),
                      std::string(kResultsHeading),
                      beamDepthFormulaText(),
                      surfaceDistanceFormulaText()};
    if (reflectionsShown())
        lines.push_back(reflectionsText());
    lines.emplace_back("Глубина залегания отражателя H:");
    lines.push_back(recordLine(depthResultText()));
    lines.emplace_back("Расстояние по поверхности от точки выхода луча L:");
    lines.push_back(recordLine(surfaceDistanceResultText()));
    lines.emplace_back("Расстояние по поверхности от передней грани ПЭП L - n:");
    lines.push_back(recordLine(edgeDistanceResultText()));
    lines.push_back(halfSkipFormulaText());
    lines.push_back(fullSkipFormulaText());
    return lines;
}

} // namespace ekhometron
