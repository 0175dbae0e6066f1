// The transfer correction fed any field texts in any order of calculations
// (script format: fuzz_support.h; the fields numbered in the order of
// PerekhodPageState::fields, the order they stand on the screen and are read
// in).
#include "fuzz_support.h"

#include "numbers.h"
#include "perekhod.h"
#include "record.h"

#include <cmath>
#include <string>

using namespace fuzzing;
using ekhometron::formatDouble;
using ekhometron::lineShown;
using ekhometron::lineText;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ekhometron::PerekhodPageState state;
    Frame frame(state);
    frame.results(
        {&state.gainDiff, &state.distanceTerm, &state.attenuationTerm, &state.transfer, &state.transferAbs});

    frame.play(data, size, state, [&](bool complete) {
        if (complete) {
            checkRounded(state.gainDiff, 2, "the gain difference is rounded to 2 places");
            checkRounded(state.distanceTerm, 2, "the distance term is rounded to 2 places");
            checkRounded(state.attenuationTerm, 2, "the attenuation term is rounded to 2 places");
            check(same(state.transfer, ekhometron::roundFixed(
                                           state.gainDiff - state.distanceTerm - state.attenuationTerm, 2)),
                  "the correction is made of the terms as shown");
            checkMagnitude(state.transfer, state.transferAbs);
            // The longer path has the weaker signal, whichever it is: the
            // distance and the attenuation terms take the sign of sи − s₀.
            const double block = state.pathBlock;
            const double part = state.pathPart;
            if (std::isfinite(block) && std::isfinite(part) && block > 0 && part > 0) {
                if (part > block)
                    check(state.distanceTerm >= 0, "a longer path in the part explains gain");
                if (part < block)
                    check(state.distanceTerm <= 0, "a shorter path in the part explains less gain");
                if (part == block)
                    check(state.distanceTerm == 0, "the same path explains nothing");
            }
            if (std::isfinite(block) && std::isfinite(part) && std::isfinite(state.attenuation) &&
                state.attenuation >= 0) {
                if (part > block)
                    check(state.attenuationTerm >= 0, "more path, more attenuation");
                if (part < block)
                    check(state.attenuationTerm <= 0, "less path, less attenuation");
            }
        }
        // The sentence: once calculated, for every number; the way to turn
        // the sensitivity by the sign, the amount its magnitude.
        const bool sentence = lineShown(state, "sentenceText");
        check(sentence == (state.calculated && !std::isnan(state.transfer)),
              "a sentence once calculated, for a number");
        const std::string text = lineText(state, "sentenceText");
        const std::string amount = " на " + formatDouble(state.transferAbs) + " дБ";
        if (sentence && state.transfer > 0)
            check(text == "Увеличьте чувствительность дефектоскопа" + amount, "a positive correction raises",
                  text);
        if (sentence && state.transfer < 0)
            check(text == "Уменьшите чувствительность дефектоскопа" + amount, "a negative correction lowers",
                  text);
        if (sentence && state.transfer == 0)
            check(text == "Изменение чувствительности дефектоскопа не требуется", "a zero changes nothing",
                  text);
        check(lineText(state, "transferResult") == " " + formatDouble(state.transfer) + " дБ ",
              "the box shows the stored correction");
        checkShownTexts(state);
        if (state.calculated)
            check(ekhometron::recordOf(state).back() ==
                      ekhometron::recordLine(sentence ? text : lineText(state, "transferResult")),
                  "the record ends as the screen does");
    });
    return 0;
}
