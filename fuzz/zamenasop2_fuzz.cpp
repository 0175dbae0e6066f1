// The sensitivity setting by an available notch fed any field texts in any
// order of calculations (script format: fuzz_support.h; fields 0 bAvail,
// 1 hAvail, 2 equivArea, 3 angle).
#include "fuzz_support.h"

#include "notch_coefficient.h"
#include "zamenasop2.h"

#include <cmath>

using namespace fuzzing;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ekhometron::Zamenasop2PageState state;
    Frame frame;
    frame.field(
        "bAvail", Frame::Reader::Decimal, [&] { return state.bAvailController; },
        [&] { return bits(state.bAvail); });
    frame.field(
        "hAvail", Frame::Reader::Decimal, [&] { return state.hAvailController; },
        [&] { return bits(state.hAvail); });
    frame.field(
        "equivArea", Frame::Reader::Decimal, [&] { return state.equivAreaController; },
        [&] { return bits(state.equivArea); });
    frame.field(
        "angle", Frame::Reader::Whole, [&] { return state.angleController; },
        [&] { return static_cast<std::uint64_t>(state.angle); });
    for (const double* member : {&state.coefficient, &state.notchArea, &state.dbDiff, &state.dbDiffAbs})
        frame.result([member] { return bits(*member); });
    std::string* fields[] = {&state.bAvailController, &state.hAvailController, &state.equivAreaController,
                             &state.angleController};

    for (const Step& step : readScript(data, size, 4)) {
        if (step.kind == Step::SetField) {
            *fields[step.field] = std::string(step.text);
            continue;
        }
        const Frame::Snapshot before = frame.take();
        state.calculate();
        if (frame.check(before)) {
            check(same(state.coefficient, ekhometron::notchCoefficient(static_cast<double>(state.angle))),
                  "the coefficient is that of the stored angle");
            checkRounded(state.notchArea, 2, "the notch area is rounded to 2 places");
            checkRounded(state.dbDiff, 2, "the decibels are rounded to 2 places");
            check(std::isnan(state.dbDiff) ? std::isnan(state.dbDiffAbs)
                                           : same(state.dbDiffAbs, std::fabs(state.dbDiff)),
                  "the magnitude is the decibels without their sign");
        }
        check(state.coefficientShown() == (state.angle >= 38), "the coefficient block shows from 38 degrees");
        check(state.sentenceShown() == !std::isnan(state.dbDiff), "a sentence unless the result is NaN");
        if (state.sentenceShown())
            check(!state.sentenceText().empty(), "a shown sentence says something");
        for (const std::string& text :
             {state.angleResultText(), state.coefficientResultText(), state.notchAreaFormulaText(),
              state.dbFormulaText(), state.dbDiffResultText(), state.sentenceText()})
            check(validUtf8(text), "a shown text is UTF-8", text);
    }
    return 0;
}
