// The probe-angle calculator fed any field texts in any order of
// calculations (script format: fuzz_support.h; the fields numbered in the
// order of SnelliusPageState::fields, the order of the screen: 0 α₁, 1 v₁,
// 2 v₂; the calculation reads v₁, v₂, α₁).
#include "fuzz_support.h"

#include "snellius.h"

#include <cmath>

using namespace fuzzing;
using ekhometron::lineText;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ekhometron::SnelliusPageState state;
    Frame frame(state);
    frame.results({&state.alpha2});

    frame.play(data, size, state, [&](bool complete) {
        if (complete) {
            checkRounded(state.alpha2, 2, "the angle is rounded to 2 places");
            // An arcsine in degrees, rounded: never beyond a right angle.
            check(std::isnan(state.alpha2) || std::fabs(state.alpha2) <= 90.01, "the angle is an arcsine");
        }
        check(lineText(state, "alpha2Result").find(ekhometron::formatDouble(state.alpha2)) !=
                  std::string::npos,
              "the result box shows the stored angle");
        checkShownTexts(state);
    });
    return 0;
}
