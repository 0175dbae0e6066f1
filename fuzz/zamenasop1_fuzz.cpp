// The sensitivity correction for a non-conforming notch fed any field texts
// in any order of calculations (script format: fuzz_support.h; fields
// 0 hAvail, 1 bAvail, 2 hNorm, 3 bNorm).
#include "fuzz_support.h"

#include "zamenasop1.h"

#include <cmath>

using namespace fuzzing;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ekhometron::Zamenasop1PageState state;
    Frame frame;
    frame.field(
        "hAvail", Frame::Reader::Decimal, [&] { return state.hAvailController; },
        [&] { return bits(state.hAvail); });
    frame.field(
        "bAvail", Frame::Reader::Decimal, [&] { return state.bAvailController; },
        [&] { return bits(state.bAvail); });
    frame.field(
        "hNorm", Frame::Reader::Decimal, [&] { return state.hNormController; },
        [&] { return bits(state.hNorm); });
    frame.field(
        "bNorm", Frame::Reader::Decimal, [&] { return state.bNormController; },
        [&] { return bits(state.bNorm); });
    for (const double* member : {&state.areaRatio, &state.lgRatio, &state.dbDiff, &state.dbDiffAbs})
        frame.result([member] { return bits(*member); });
    std::string* fields[] = {&state.hAvailController, &state.bAvailController, &state.hNormController,
                             &state.bNormController};

    for (const Step& step : readScript(data, size, 4)) {
        if (step.kind == Step::SetField) {
            *fields[step.field] = std::string(step.text);
            continue;
        }
        const Frame::Snapshot before = frame.take();
        state.calculate();
        if (frame.check(before)) {
            checkRounded(state.areaRatio, 6, "the area ratio is rounded to 6 places");
            checkRounded(state.lgRatio, 6, "the logarithm is rounded to 6 places");
            checkRounded(state.dbDiff, 2, "the decibels are rounded to 2 places");
            check(std::isnan(state.dbDiff) ? std::isnan(state.dbDiffAbs)
                                           : same(state.dbDiffAbs, std::fabs(state.dbDiff)),
                  "the magnitude is the decibels without their sign");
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
    }
    return 0;
}
