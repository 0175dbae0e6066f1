// The sensitivity setting with regard to depth fed any field texts in any
// order of calculations (script format: fuzz_support.h; the fields numbered
// in the order of UchetGlubinyPageState::fields).
#include "fuzz_support.h"

#include "numbers.h"
#include "uchetglubiny.h"

#include <cmath>

using namespace fuzzing;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ekhometron::UchetGlubinyPageState state;
    Frame frame(state);
    frame.results(
        {&state.areaTerm, &state.distanceTerm, &state.attenuationTerm, &state.dbDiff, &state.dbDiffAbs});

    frame.play(data, size, state, [&](bool complete) {
        if (complete) {
            checkRounded(state.areaTerm, 2, "the area term is rounded to 2 places");
            checkRounded(state.distanceTerm, 2, "the distance term is rounded to 2 places");
            checkRounded(state.attenuationTerm, 2, "the attenuation term is rounded to 2 places");
            check(same(state.dbDiff, ekhometron::roundFixed(
                                         state.areaTerm - state.distanceTerm - state.attenuationTerm, 2)),
                  "the result is made of the terms as shown");
            checkMagnitude(state.dbDiff, state.dbDiffAbs);
        }
        check(state.sentenceShown() == !std::isnan(state.dbDiff), "a sentence unless the result is NaN");
        if (state.sentenceShown())
            check(!state.sentenceText().empty(), "a shown sentence says something");
        for (const std::string& text :
             {state.areaFormulaText(), state.distanceFormulaText(), state.attenuationFormulaText(),
              state.dbDiffFormulaText(), state.dbDiffResultText(), state.sentenceText()})
            check(validUtf8(text), "a shown text is UTF-8", text);
        for (const std::string& line : state.recordLines())
            check(validUtf8(line), "a record line is UTF-8", line);
    });
    return 0;
}
