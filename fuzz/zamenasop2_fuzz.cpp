// The sensitivity setting by an available notch fed any field texts in any
// order of calculations (script format: fuzz_support.h; the fields numbered
// in the order of Zamenasop2PageState::fields).
#include "fuzz_support.h"

#include "notch_coefficient.h"
#include "zamenasop2.h"

#include <cmath>

using namespace fuzzing;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ekhometron::Zamenasop2PageState state;
    Frame frame(state);
    frame.results({&state.coefficient, &state.notchArea, &state.dbDiff, &state.dbDiffAbs});

    frame.play(data, size, state, [&](bool complete) {
        if (complete) {
            check(same(state.coefficient, ekhometron::notchCoefficient(static_cast<double>(state.angle))),
                  "the coefficient is that of the stored angle");
            checkRounded(state.notchArea, 2, "the notch area is rounded to 2 places");
            checkRounded(state.dbDiff, 2, "the decibels are rounded to 2 places");
            checkMagnitude(state.dbDiff, state.dbDiffAbs);
        }
        check(state.coefficientBlock().shown() == (state.angle >= 38),
              "the coefficient block shows from 38 degrees");
        check(state.sentenceShown() == !std::isnan(state.dbDiff), "a sentence unless the result is NaN");
        if (state.sentenceShown())
            check(!state.sentenceText().empty(), "a shown sentence says something");
        for (const std::string& text :
             {state.coefficientBlock().angleText(), state.coefficientBlock().coefficientText(),
              state.notchAreaFormulaText(), state.dbFormulaText(), state.dbDiffResultText(),
              state.sentenceText()})
            check(validUtf8(text), "a shown text is UTF-8", text);
    });
    return 0;
}
