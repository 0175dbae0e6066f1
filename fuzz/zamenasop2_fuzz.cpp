// The sensitivity setting by an available notch fed any field texts in any
// order of calculations (script format: fuzz_support.h; the fields numbered
// in the order of Zamenasop2PageState::fields, which is the screen's: 0 the
// prescribed area, 1 the angle, 2 the notch's height, 3 its width).
#include "fuzz_support.h"

#include "decibels.h"
#include "notch_coefficient.h"
#include "zamenasop2.h"

#include <cmath>
#include <string>

using namespace fuzzing;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ekhometron::Zamenasop2PageState state;
    Frame frame(state);
    frame.results({&state.coefficient, &state.notchArea, &state.dbDiff, &state.dbDiffAbs});
    const auto* decibels = ekhometron::lineNamed<ekhometron::Zamenasop2PageState>("decibels");
    check(decibels && decibels->decibels, "the screen has its decibels");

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
        const ekhometron::SensitivityChange change = decibels->decibels(state);
        check(change.sentenceShown() == (state.calculated && !std::isnan(state.dbDiff)),
              "a sentence once calculated, unless the result is NaN");
        if (change.sentenceShown())
            check(!change.sentence().empty(), "a shown sentence says something");
        for (const std::string& text :
             {state.coefficientBlock().angleText(), state.coefficientBlock().coefficientText(),
              change.resultText(), change.sentence()})
            check(validUtf8(text), "a shown text is UTF-8", text);
        checkShownTexts(state);
    });
    return 0;
}
