// The sensitivity correction for a non-conforming notch fed any field texts
// in any order of calculations (script format: fuzz_support.h; the fields
// numbered in the order of Zamenasop1PageState::fields).
#include "fuzz_support.h"

#include "zamenasop1.h"

#include <cmath>

using namespace fuzzing;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ekhometron::Zamenasop1PageState state;
    Frame frame(state);
    frame.results({&state.areaRatio, &state.lgRatio, &state.dbDiff, &state.dbDiffAbs});

    frame.play(data, size, state, [&](bool complete) {
        if (complete) {
            checkRounded(state.areaRatio, 6, "the area ratio is rounded to 6 places");
            checkRounded(state.lgRatio, 6, "the logarithm is rounded to 6 places");
            checkRounded(state.dbDiff, 2, "the decibels are rounded to 2 places");
            checkMagnitude(state.dbDiff, state.dbDiffAbs);
        }
        check(state.sentenceShown() == (!std::isnan(state.dbDiff) && state.dbDiff != 0),
              "a sentence exactly when the sensitivity changes");
        if (state.sentenceShown())
            check(state.sentenceText().find(ekhometron::formatDouble(std::fabs(state.dbDiff))) !=
                      std::string::npos,
                  "the sentence names the amount", state.sentenceText());
        for (const std::string& text :
             {state.ratioFormulaText(), state.areaRatioFormulaText(), state.lgRatioFormulaText(),
              state.dbDiffResultText(), state.sentenceText()})
            check(validUtf8(text), "a shown text is UTF-8", text);
    });
    return 0;
}
