// The notch-size calculator fed any field texts and drop-down choices in any
// order of calculations. Script format: fuzz_support.h, with the fields
// numbered in the order of PodborZarubkiPageState::fields, the order of the
// screen (0 the area, 1 the drop-down's own text, 2 the angle), and "s<d>"
// choosing width step d (0 to 4; anything else: no choice).
#include "every_candidate.h"
#include "fuzz_support.h"

#include "notch_coefficient.h"
#include "notch_enumeration.h"
#include "podborzarubki.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <sstream>

using namespace fuzzing;
using ekhometron::lineText;
using ekhometron::PodborZarubkiPageState;

namespace {

// Counts newline characters, so an empty text has 0 lines and a last line without its newline is
// not counted.
std::size_t lineCount(const std::string& s)
{
    return static_cast<std::size_t>(std::count(s.begin(), s.end(), '\n'));
}

// The screen's table as the operator reads it.
void checkTable(const PodborZarubkiPageState& state)
{
    // The same checks run after a stopped calculation too, so a table left from an earlier one has
    // to satisfy them as well.
    const std::vector<std::string> widths = state.widthTexts();
    const std::vector<std::string> heights = state.heightTexts();
    // The sizes are settled first because a failed check aborts: the loop below can then index all
    // four lists with one i.
    check(state.widths.size() == state.heights.size(), "as many widths as heights");
    check(widths.size() == state.widths.size() && heights.size() == state.heights.size(),
          "one row per accepted pair");
    for (std::size_t i = 0; i < widths.size(); ++i) {
        // The texts are read back with the field's own reader, so what is compared is the number
        // the operator sees, bit for bit with the stored one.
        const auto w = ekhometron::parseDecimal(widths[i]);
        const auto h = ekhometron::parseDecimal(heights[i]);
        check(w && h, "the shown values are numbers", widths[i] + " " + heights[i]);
        check(same(*w, state.widths[i]) && same(*h, state.heights[i]), "the rows show the stored pairs");
        // Height over width, both limits included: width 2 with height 1 gives 0.5 and passes,
        // with height 9 gives 4.5 and fails. A zero width gives infinity or NaN, which fails too.
        const double ratio = *h / *w;
        check(ratio >= 0.5 && ratio <= 4, "every shown row passes the ratio test",
              widths[i] + " " + heights[i]);
        if (i > 0) {
            // Strict for widths, so a repeated row is caught, as is a table appended to itself:
            // its second copy would start at a width no smaller than the last one. Neighbouring
            // heights may be equal.
            check(state.widths[i] < state.widths[i - 1], "widths strictly decreasing", widths[i]);
            check(state.heights[i] >= state.heights[i - 1], "heights never decreasing", heights[i]);
        }
    }
    const ekhometron::RecordLines rows = state.tableRows(".");
    const ekhometron::RecordLines record = ekhometron::recordOf(state);
    // The size test comes first so that the iterator never goes before the start of the record.
    // Being strict, it also demands at least one line ahead of the rows, even when the table is
    // empty.
    check(record.size() > rows.size() &&
              std::equal(rows.begin(), rows.end(), record.end() - static_cast<std::ptrdiff_t>(rows.size())),
          "the record ends with the table's rows");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::ostringstream diagnostics;
    PodborZarubkiPageState state(diagnostics);
    // These refer to the texts inside state, so one state object has to live through the whole
    // script; before and again below are separate copies.
    const std::vector<ekhometron::FieldTextRef> fields = ekhometron::fieldTexts(state);

    // The script is played here and not by Frame, whose play calculates on every step that sets no
    // field and so has no place for a drop-down choice.
    for (const Step& step : readScript(data, size, fields.size())) {
        if (step.kind == Step::SetField) {
            *fields[step.field].text = std::string(step.text);
            continue;
        }
        if (step.kind == Step::Other) {
            if (step.letter == 's') {
                // Only the first character after the letter counts: "s12" chooses step 1, while
                // "s" alone gives -1 and clears the choice.
                const int index = step.text.empty() ? -1 : step.text.front() - '0';
                if (index >= 0 && index < static_cast<int>(ekhometron::shagiLabels.size()))
                    state.selectStep(ekhometron::shagiLabels[static_cast<std::size_t>(index)]);
                else
                    state.selectStep(std::nullopt);
            }
            continue;
        }

        const PodborZarubkiPageState before = state;
        // Emptied before each calculation, so that the line count below covers this one alone.
        diagnostics.str({});
        state.calculate();
        const std::string written = diagnostics.str();

        check(state.equivAreaController == before.equivAreaController &&
                  state.stepController == before.stepController &&
                  state.angleController == before.angleController &&
                  state.selectedStep == before.selectedStep,
              "calculating never changes the inputs");
        check(state.stepCount == 0, "the counter ends at 0");
        checkTable(state);
        checkShownTexts(state);
        check(lineCount(written) == 0 || lineCount(written) == 4, "four diagnostic lines or none", written);

        // Angle, step and area, all of them or none: without every one the
        // screen and its record stay as they were, and nothing is written.
        const auto angle = ekhometron::parseDecimal(before.angleController);
        const auto area = ekhometron::parseDecimal(before.equivAreaController);
        // The choice itself decides here, not the drop-down's own text, which may hold anything.
        if (!angle || !before.selectedStep || !area) {
            // The single values are compared by their bits, so one that is still NaN counts as
            // unchanged.
            check(same(state.angle, before.angle) && same(state.coefficient, before.coefficient) &&
                      same(state.widthStep, before.widthStep) && same(state.equivArea, before.equivArea) &&
                      same(state.requiredNotchArea, before.requiredNotchArea) &&
                      state.widths == before.widths && state.heights == before.heights &&
                      state.calculated == before.calculated,
                  "a calculation without every input changes nothing");
            check(written.empty(), "no diagnostics from a stopped calculation");
            // The checks further down dereference all three inputs, so the step has to end here.
            continue;
        }
        check(state.calculated, "a calculation with every input has completed");
        // Rows of an earlier calculation must not survive one that completes without a walk.
        if (lineCount(written) == 0)
            check(state.heights.empty(), "no table without a walk");
        check(same(state.angle, *angle), "the angle is stored");
        check(same(state.coefficient, ekhometron::notchCoefficient(*angle)), "the coefficient of the angle");
        check(same(state.widthStep, ekhometron::step(*before.selectedStep)),
              "the width step is the chosen one");
        check(same(state.equivArea, *area), "the area is stored");
        checkRounded(state.requiredNotchArea, 2, "the notch area is rounded to 2 places");

        // The quick walk against the plain one, where the plain one is short.
        const double q = state.requiredNotchArea / state.widthStep;
        // A NaN or infinite quotient is left out, and the upper limit keeps the full walk to at
        // most 1501 as its start.
        if (std::isfinite(q) && q >= 0 && q < 1500) {
            // Area 7.3 with step 0.5 gives q = 14.6, rounded to 15, so the start is 16.
            const auto start = static_cast<std::int64_t>(std::round(q)) + 1;
            const ekhometron::NotchEnumeration every = ekhometron::reference::enumerateEveryCandidate(
                state.requiredNotchArea, state.widthStep, start);
            check(every.acceptedHeights == state.acceptedHeights &&
                      every.acceptedWidths == state.acceptedWidths,
                  "the quick walk accepts what the full walk accepts", before.equivAreaController);
            if (start <= static_cast<std::int64_t>(2 * PodborZarubkiPageState::diagnosticValuesAtEachEnd))
                check(every.candidateHeights == state.candidateHeights &&
                          every.candidateWidths == state.candidateWidths,
                      "a short walk keeps every candidate");
            // Stricter than the check above: in this range the walk has to finish, so no lines at
            // all is a failure too.
            check(lineCount(written) == 4, "a finished walk writes its four lines", written);
        }

        // The same inputs again give the same table, not a doubled one.
        PodborZarubkiPageState again = state;
        // Run on a copy, so the script goes on from the state that a single calculation left.
        again.calculate();
        check(again.widths == state.widths && again.heights == state.heights &&
                  lineText(again, "resultLine") == lineText(state, "resultLine"),
              "calculating twice gives the same screen");
    }
    return 0;
}
