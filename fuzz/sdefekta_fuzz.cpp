// The defect-area calculator fed any field texts in any order of
// calculations (script format: fuzz_support.h; the fields numbered in the
// order of SdefektaPageState::fields, the order they stand on the screen).
#include "fuzz_support.h"

#include "numbers.h"
#include "sdefekta.h"

#include <string>

using namespace fuzzing;
using ekhometron::lineText;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ekhometron::SdefektaPageState state;
    Frame frame(state);
    frame.results({&state.detectedArea});

    frame.play(data, size, state, [&](bool complete) {
        if (complete)
            checkRounded(state.detectedArea, 4, "the defect area is rounded to 4 places");
        check(lineText(state, "detectedAreaResult").find(ekhometron::formatDouble(state.detectedArea)) !=
                  std::string::npos,
              "the result box shows the stored area");
        checkShownTexts(state);
    });
    return 0;
}
