// The near-field calculator fed any field texts in any order of calculations
// (script format: fuzz_support.h; the fields numbered in the order of
// BlizhnyayaZonaPageState::fields).
#include "fuzz_support.h"

#include "blizhnyayazona.h"

#include <cmath>
#include <string>

using namespace fuzzing;
using ekhometron::lineText;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ekhometron::BlizhnyayaZonaPageState state;
    Frame frame(state);
    frame.results({&state.wavelength, &state.nearField, &state.halfAngle6, &state.halfAngle0});

    frame.play(data, size, state, [&](bool complete) {
        if (complete) {
            checkRounded(state.wavelength, 4, "the wavelength is rounded to 4 places");
            checkRounded(state.nearField, 2, "the near field is rounded to 2 places");
            checkRounded(state.halfAngle6, 2, "the -6 dB half-angle is rounded to 2 places");
            checkRounded(state.halfAngle0, 2, "the first-zero half-angle is rounded to 2 places");
            // Arcsines in degrees, rounded: never beyond a right angle.
            for (const double angle : {state.halfAngle6, state.halfAngle0})
                check(std::isnan(angle) || std::fabs(angle) <= 90, "a half-angle is an arcsine");
            // 0.514 λ / D is nearer to 0 than 1.22 λ / D: where the first zero
            // has an angle, the -6 dB edge has one, and not a wider one.
            if (!std::isnan(state.halfAngle0)) {
                check(!std::isnan(state.halfAngle6), "the -6 dB edge lies inside the first zero");
                check(std::fabs(state.halfAngle6) <= std::fabs(state.halfAngle0),
                      "the -6 dB half-angle is not wider than the first zero's");
            }
        }
        checkShownTexts(state);
        check(lineText(state, "nearFieldResult") == " " + ekhometron::formatDouble(state.nearField) + " мм ",
              "the near-field box shows the stored value");
        check(lineText(state, "halfAngle0Result").find(ekhometron::formatDouble(state.halfAngle0)) !=
                  std::string::npos,
              "the first-zero box shows the stored angle");
    });
    return 0;
}
