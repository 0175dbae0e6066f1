// The sensitivity correction for a non-conforming notch fed any field texts
// in any order of calculations (script format: fuzz_support.h; the fields
// numbered in the order of Zamenasop1PageState::fields, the order they stand
// on the screen: the normative notch, then the available one).
#include "fuzz_support.h"

#include "decibels.h"
#include "numbers.h"
#include "record.h"
#include "zamenasop1.h"

#include <cmath>
#include <string>

using namespace fuzzing;
using ekhometron::SensitivityChange;
using ekhometron::Zamenasop1PageState;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Zamenasop1PageState state;
    Frame frame(state);
    frame.results({&state.areaRatio, &state.lgRatio, &state.dbDiff, &state.dbDiffAbs});
    const auto* decibels = ekhometron::lineNamed<Zamenasop1PageState>("dbDiff");
    check(decibels && decibels->decibels, "the screen has its decibel line");

    frame.play(data, size, state, [&](bool complete) {
        if (complete) {
            checkRounded(state.areaRatio, 6, "the area ratio is rounded to 6 places");
            checkRounded(state.lgRatio, 6, "the logarithm is rounded to 6 places");
            checkRounded(state.dbDiff, 2, "the decibels are rounded to 2 places");
            checkMagnitude(state.dbDiff, state.dbDiffAbs);
        }
        const SensitivityChange change = decibels->decibels(state);
        check(change.sentenceShown() == (state.calculated && !std::isnan(state.dbDiff) && state.dbDiff != 0),
              "a sentence exactly when a calculation says the sensitivity changes");
        if (change.sentenceShown())
            check(change.sentence().find(ekhometron::formatDouble(std::fabs(state.dbDiff))) !=
                      std::string::npos,
                  "the sentence names the amount", change.sentence());
        for (const std::string& text : {change.resultText(), change.sentence()})
            check(validUtf8(text), "a shown text is UTF-8", text);
        check(ekhometron::recordOf(state).back() ==
                  ekhometron::recordLine(change.sentenceShown() ? change.sentence() : change.resultText()),
              "the record ends as the screen does");
        checkShownTexts(state);
    });
    return 0;
}
