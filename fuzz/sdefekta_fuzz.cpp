// The defect-area calculator fed any field texts in any order of
// calculations (script format: fuzz_support.h; the fields numbered in the
// order of SdefektaPageState::fields).
#include "fuzz_support.h"

#include "sdefekta.h"

using namespace fuzzing;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ekhometron::SdefektaPageState state;
    Frame frame(state);
    frame.results({&state.detectedArea});

    frame.play(data, size, state, [&](bool complete) {
        if (complete)
            checkRounded(state.detectedArea, 4, "the defect area is rounded to 4 places");
        for (const std::string& text : {state.substitutionText(), state.detectedAreaResultText()})
            check(validUtf8(text), "a shown text is UTF-8", text);
        check(state.detectedAreaResultText().find(ekhometron::formatDouble(state.detectedArea)) !=
                  std::string::npos,
              "the result box shows the stored area");
    });
    return 0;
}
