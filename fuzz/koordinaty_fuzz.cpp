// The reflector-coordinates calculator fed any field texts in any order of
// calculations (script format: fuzz_support.h; the fields numbered in the
// order of KoordinatyPageState::fields).
#include "fuzz_support.h"

#include "koordinaty.h"

#include <cmath>
#include <string>

using namespace fuzzing;
using ekhometron::lineShown;
using ekhometron::lineText;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ekhometron::KoordinatyPageState state;
    Frame frame(state);
    frame.results({&state.beamDepth, &state.surfaceDistance, &state.reflections, &state.depth,
                   &state.edgeDistance, &state.halfSkip, &state.fullSkip});

    frame.play(data, size, state, [&](bool complete) {
        if (complete) {
            checkRounded(state.beamDepth, 2, "h is rounded to 2 places");
            checkRounded(state.surfaceDistance, 2, "L is rounded to 2 places");
            checkRounded(state.depth, 2, "H is rounded to 2 places");
            checkRounded(state.edgeDistance, 2, "L - n is rounded to 2 places");
            checkRounded(state.halfSkip, 2, "the half skip is rounded to 2 places");
            checkRounded(state.fullSkip, 2, "the skip is rounded to 2 places");
            if (state.alpha >= 90)
                for (const double result : {state.beamDepth, state.surfaceDistance, state.reflections,
                                            state.depth, state.edgeDistance, state.halfSkip, state.fullSkip})
                    check(std::isnan(result), "no result from 90° up");
            const double q = state.beamDepth / state.thickness;
            check(std::isnan(state.reflections) != (std::isfinite(q) && q >= 0 && q <= 1001),
                  "a count exactly where h / T is from 0 to 1001");
            if (!std::isnan(state.reflections)) {
                check(state.reflections == std::floor(state.reflections) && state.reflections >= 0 &&
                          state.reflections <= 1000,
                      "the count is a whole number from 0 to 1000");
                // The reflector lies in the wall after that many reflections,
                // its far surface included: one on a surface is reached
                // before the beam is reflected there.
                check(q == 0 ? state.reflections == 0 : state.reflections < q && q <= state.reflections + 1,
                      "the reflector lies in the wall the count says");
                // Folded back into the wall: between its two surfaces, but
                // for the last rounding and the doubles' own error. (A
                // negative thickness, which no field admits, has its wall
                // on the other side.)
                if (std::isfinite(state.thickness) && state.thickness > 0) {
                    const double slack = 0.005 + 1e-9 * state.thickness;
                    check(state.depth >= -slack && state.depth <= state.thickness + slack,
                          "H lies in the wall", ekhometron::formatDouble(state.depth));
                }
            } else {
                check(std::isnan(state.depth), "no H without a count");
            }
        }
        check(lineShown(state, "reflectionsText") == !std::isnan(state.reflections),
              "a count line while it is a number");
        check(lineText(state, "reflectionsText").empty() != lineShown(state, "reflectionsText"),
              "a shown count says something");
        if (lineShown(state, "reflectionsText"))
            check(lineText(state, "reflectionsText")
                      .ends_with(": " + std::to_string(static_cast<long long>(state.reflections))),
                  "the count is shown as a whole number", lineText(state, "reflectionsText"));
        check(lineText(state, "depthResult") == " " + ekhometron::formatDouble(state.depth) + " мм ",
              "the box shows the stored H");
        checkShownTexts(state);
    });
    return 0;
}
