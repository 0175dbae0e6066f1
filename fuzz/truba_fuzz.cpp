// The pipe calculator fed any field texts in any order of calculations
// (script format: fuzz_support.h; the fields numbered in the order of
// TrubaPageState::fields), held to what the pipe's geometry gives.
#include "fuzz_support.h"

#include "truba.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>

using namespace fuzzing;
using ekhometron::formatDouble;
using ekhometron::lineShown;
using ekhometron::lineText;
using ekhometron::TrubaPageState;

namespace {

// A field's text that reads back as exactly x.
std::string typedText(double x)
{
    std::array<char, 512> buf;
    const auto written = std::to_chars(buf.data(), buf.data() + buf.size(), x, std::chars_format::fixed);
    return std::string(buf.data(), written.ptr);
}

// What the fields admit (no sign), in a pipe small enough that its squares
// and the differences of its radii keep the hundredths of a millimetre.
bool measurablePipe(const TrubaPageState& s)
{
    // A wall thicker than the radius is no pipe: a bar, whose chords may
    // wind the beam round it more than once.
    return s.alpha >= 0 && s.alpha < 90 && s.diameter > 0 && s.diameter <= 1e6 && s.thickness > 0 &&
           s.thickness <= s.diameter / 2 && s.path >= 0;
}

// The geometry, wherever the beam was followed in such a pipe. The slack is
// the last rounding of H and L and the leg's own rounding (each within
// 0.005 mm), and the doubles' error on the radius.
void checkGeometry(const TrubaPageState& s)
{
    const double outer = s.diameter / 2;
    const double slack = 0.01 + 1e-9 * s.diameter;
    // Inside the pipe's wall, or inside the pipe where the beam misses the
    // inner surface.
    check(s.depth >= -slack && s.depth <= std::min(s.thickness, outer) + slack, "H lies in the wall",
          formatDouble(s.depth));
    check(s.arc >= -slack, "L runs forward from the exit point", formatDouble(s.arc));

    // The reflector's straight distance from the exit point, from H and L:
    // never more than the sound path, and the path itself for the direct beam.
    const double fromCentre = outer - s.depth;
    const double straight = std::sqrt(std::max(0.0, outer * outer + fromCentre * fromCentre -
                                                        2 * outer * fromCentre * std::cos(s.arc / outer)));
    const double reach = 2 * slack + 1e-7 * s.path;
    check(straight <= s.path + reach, "the reflector no farther than the path", formatDouble(straight));
    if (s.reflections == 0)
        check(std::fabs(straight - s.path) <= reach, "the direct beam's reflector at the path",
              formatDouble(straight));

    // A shorter path on the same beam ends no farther along the surface.
    TrubaPageState half;
    half.alphaController = s.alphaController;
    half.diameterController = s.diameterController;
    half.thicknessController = s.thicknessController;
    half.pathController = typedText(s.path / 2);
    half.calculate();
    check(half.calculated && half.legLength == s.legLength, "the same beam for half the path");
    if (!std::isnan(half.arc))
        check(half.arc <= s.arc + slack, "L grows with the path",
              formatDouble(half.arc) + " against " + formatDouble(s.arc));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TrubaPageState state;
    Frame frame(state);
    frame.results({&state.limitAngle, &state.legLength, &state.reflections, &state.depth, &state.arc});

    frame.play(data, size, state, [&](bool complete) {
        if (complete) {
            checkRounded(state.limitAngle, 2, "the limit angle is rounded to 2 places");
            checkRounded(state.legLength, 2, "the leg is rounded to 2 places");
            checkRounded(state.depth, 2, "H is rounded to 2 places");
            checkRounded(state.arc, 2, "L is rounded to 2 places");
            check(std::isnan(state.limitAngle) || std::fabs(state.limitAngle) <= 90,
                  "the limit angle is an arcsine");
            if (!std::isnan(state.reflections)) {
                check(state.alpha < 90 && state.legLength > 0, "a beam is followed only into the wall");
                check(state.reflections == std::floor(state.reflections) && state.reflections >= 0 &&
                          state.reflections <= 999,
                      "the count is a whole number from 0 to 999");
                if (measurablePipe(state))
                    checkGeometry(state);
            } else {
                check(std::isnan(state.depth) && std::isnan(state.arc), "no H and no L without a count");
            }
        }
        // Once a calculation has completed, either the leg or the warning;
        // before, neither.
        const bool warned = lineShown(state, "angleWarningText");
        check(int(warned) + int(lineShown(state, "legFormulaText")) == int(state.calculated),
              "the leg or the warning, once calculated");
        check(!warned || std::isnan(state.reflections), "no count beside the warning");
        check(lineShown(state, "reflectionsText") == !std::isnan(state.reflections),
              "a count line while it is a number");
        if (lineShown(state, "reflectionsText"))
            check(lineText(state, "reflectionsText")
                      .ends_with(": " + std::to_string(static_cast<long long>(state.reflections))),
                  "the count is shown as a whole number", lineText(state, "reflectionsText"));
        else
            check(lineText(state, "reflectionsText").empty(), "a hidden count says nothing");
        check(lineText(state, "depthResult") == " " + formatDouble(state.depth) + " мм ",
              "the box shows the stored H");
        check(lineText(state, "arcResult") == " " + formatDouble(state.arc) + " мм ",
              "the box shows the stored L");
        checkShownTexts(state);
    });
    return 0;
}
