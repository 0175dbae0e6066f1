// The equivalent-area calculator fed any field texts in any order of
// calculations (script format: fuzz_support.h; the fields numbered in the
// order of EkvivalentareaPageState::fields, which is the screen's: 0 the
// angle, 1 the height, 2 the width).
#include "fuzz_support.h"

#include "ekvivalentarea.h"
#include "notch_coefficient.h"

#include <string>

using namespace fuzzing;
using ekhometron::lineText;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ekhometron::EkvivalentareaPageState state;
    Frame frame(state);
    frame.results({&state.coefficient, &state.equivArea});

    frame.play(data, size, state, [&](bool complete) {
        if (complete) {
            check(same(state.coefficient, ekhometron::notchCoefficient(static_cast<double>(state.angle))),
                  "the coefficient is that of the stored angle");
            checkRounded(state.equivArea, 2, "the area is rounded to 2 places");
        }
        check(state.coefficientBlock().shown() == (state.angle >= 38),
              "the coefficient block shows from 38 degrees");
        for (const std::string& text :
             {state.coefficientBlock().angleText(), state.coefficientBlock().coefficientText()})
            check(validUtf8(text), "a shown text is UTF-8", text);
        checkShownTexts(state);
        check(lineText(state, "areaResult").find(ekhometron::formatDouble(state.equivArea)) !=
                  std::string::npos,
              "the result box shows the stored area");
    });
    return 0;
}
