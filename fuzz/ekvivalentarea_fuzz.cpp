// The equivalent-area calculator fed any field texts in any order of
// calculations (script format: fuzz_support.h; fields 0 width, 1 height,
// 2 angle).
#include "fuzz_support.h"

#include "ekvivalentarea.h"
#include "notch_coefficient.h"

using namespace fuzzing;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ekhometron::EkvivalentareaPageState state;
    Frame frame;
    frame.field(
        "width", Frame::Reader::Decimal, [&] { return state.widthController; },
        [&] { return bits(state.width); });
    frame.field(
        "height", Frame::Reader::Decimal, [&] { return state.heightController; },
        [&] { return bits(state.height); });
    frame.field(
        "angle", Frame::Reader::Whole, [&] { return state.angleController; },
        [&] { return static_cast<std::uint64_t>(state.angle); });
    frame.result([&] { return bits(state.coefficient); });
    frame.result([&] { return bits(state.equivArea); });
    std::string* fields[] = {&state.widthController, &state.heightController, &state.angleController};

    for (const Step& step : readScript(data, size, 3)) {
        if (step.kind == Step::SetField) {
            *fields[step.field] = std::string(step.text);
            continue;
        }
        const Frame::Snapshot before = frame.take();
        state.calculate();
        const bool complete = frame.check(before);
        if (complete) {
            check(same(state.coefficient, ekhometron::notchCoefficient(static_cast<double>(state.angle))),
                  "the coefficient is that of the stored angle");
            checkRounded(state.equivArea, 2, "the area is rounded to 2 places");
        }
        check(state.coefficientShown() == (state.angle >= 38), "the coefficient block shows from 38 degrees");
        for (const std::string& text : {state.angleResultText(), state.coefficientResultText(),
                                        state.formulaText(), state.areaResultText()})
            check(validUtf8(text), "a shown text is UTF-8", text);
        check(state.areaResultText().find(ekhometron::formatDouble(state.equivArea)) != std::string::npos,
              "the result box shows the stored area");
    }
    return 0;
}
