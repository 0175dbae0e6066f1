// The sensitivity setting with regard to depth fed any field texts in any
// order of calculations (script format: fuzz_support.h; the fields numbered
// in the order of UchetGlubinyPageState::fields, the order they stand on the
// screen and are read in).
#include "fuzz_support.h"

#include "decibels.h"
#include "numbers.h"
#include "record.h"
#include "uchetglubiny.h"

#include <cmath>
#include <string>

using namespace fuzzing;
using ekhometron::SensitivityChange;
using ekhometron::UchetGlubinyPageState;

// Each run starts from a fresh state, so an input's outcome depends on its bytes alone; the lambda
// holds the checks that play calls back with.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    UchetGlubinyPageState state;
    Frame frame(state);
    frame.results(
        {&state.areaTerm, &state.distanceTerm, &state.attenuationTerm, &state.dbDiff, &state.dbDiffAbs});
    const auto* decibels = ekhometron::lineNamed<UchetGlubinyPageState>("dbDiff");
    // Checked once before play, because the lambda dereferences both the line and its decibels
    // member on every call.
    check(decibels && decibels->decibels, "the screen has its decibel line");

    frame.play(data, size, state, [&](bool complete) {
        if (complete) {
            checkRounded(state.areaTerm, 2, "the area term is rounded to 2 places");
            checkRounded(state.distanceTerm, 2, "the distance term is rounded to 2 places");
            checkRounded(state.attenuationTerm, 2, "the attenuation term is rounded to 2 places");
            // The terms are subtracted after their own rounding, so the screen's arithmetic adds
            // up: unrounded 2.004 - 0.996 - 0 would give 1.01, while the shown 2.00 - 1.00 - 0.00
            // gives 1.00. The outer rounding removes the binary error of the subtraction.
            check(same(state.dbDiff, ekhometron::roundFixed(
                                         state.areaTerm - state.distanceTerm - state.attenuationTerm, 2)),
                  "the result is made of the terms as shown");
            checkMagnitude(state.dbDiff, state.dbDiffAbs);
        }
        // From here on the checks hold for incomplete calculations too, so they test
        // state.calculated themselves.
        const SensitivityChange change = decibels->decibels(state);
        // A result of exactly 0 still has its sentence; only NaN suppresses it.
        check(change.sentenceShown() == (state.calculated && !std::isnan(state.dbDiff)),
              "a sentence once calculated, unless the result is NaN");
        if (change.sentenceShown())
            check(!change.sentence().empty(), "a shown sentence says something");
        // Both texts are checked, even when the sentence is not shown.
        for (const std::string& text : {change.resultText(), change.sentence()})
            check(validUtf8(text), "a shown text is UTF-8", text);
        check(ekhometron::recordOf(state).back() ==
                  ekhometron::recordLine(change.sentenceShown() ? change.sentence() : change.resultText()),
              "the record ends as the screen does");
        checkShownTexts(state);
    });
    return 0;
}
