// The attenuation from back-wall echoes fed any field texts in any order of
// calculations (script format: fuzz_support.h; the fields numbered in the
// order of ZatukhaniePageState::fields, the order they stand on the screen
// and are read in).
#include "fuzz_support.h"

#include "numbers.h"
#include "zatukhanie.h"

#include <cmath>
#include <string>

using namespace fuzzing;
using ekhometron::formatDouble;
using ekhometron::lineText;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ekhometron::ZatukhaniePageState state;
    Frame frame(state);
    frame.results({&state.distanceTerm, &state.attenuation});

    frame.play(data, size, state, [&](bool complete) {
        if (complete) {
            checkRounded(state.distanceTerm, 2, "the distance term is rounded to 2 places");
            checkRounded(state.attenuation, 2, "the attenuation is rounded to 2 places");
            const double n = state.firstEcho;
            const double m = state.secondEcho;
            if (std::isfinite(n) && std::isfinite(m) && n > 0 && m >= n) {
                // A later echo has the longer path: it has fallen, never risen.
                check(state.distanceTerm >= 0, "a later echo's distance term is not negative");
                if (m == n)
                    check(state.distanceTerm == 0, "one echo twice has no distance term");
            }
            // Over a positive path, the loss left over after the distance has
            // the sign of the attenuation, as the screen shows the term.
            const double left = (state.gainSecond - state.gainFirst) - state.distanceTerm;
            const double thickness = state.thickness;
            if (m > n && thickness > 0 && std::isfinite(left)) {
                if (state.attenuation > 0)
                    check(left > 0, "a positive attenuation from a loss");
                if (state.attenuation < 0)
                    check(left < 0, "a negative attenuation from a gain");
                if (left == 0)
                    check(state.attenuation == 0, "no loss, no attenuation");
            }
        }
        checkShownTexts(state);
        check(lineText(state, "attenuationResult") == " " + formatDouble(state.attenuation) + " дБ/м ",
              "the box shows the stored attenuation");
        check(lineText(state, "distanceFormulaText")
                  .ends_with(" = " + formatDouble(state.distanceTerm) + " дБ"),
              "the distance line ends with the stored term");
    });
    return 0;
}
