// The sensitivity set on the back-wall echo fed any field texts in any order
// of calculations (script format: fuzz_support.h; the fields numbered in the
// order of ArdPageState::fields, the order they stand on the screen and are
// read in).
#include "fuzz_support.h"

#include "ard.h"
#include "numbers.h"
#include "record.h"

#include <cmath>
#include <numbers>
#include <string>

using namespace fuzzing;
using ekhometron::ArdPageState;
using ekhometron::formatDouble;
using ekhometron::lineShown;
using ekhometron::lineText;

namespace {

bool startsWith(const std::string& text, const char* start)
{
    return text.rfind(start, 0) == 0;
}

// The results of a completed calculation, by the relations between them.
void checkResults(const ArdPageState& s)
{
    checkRounded(s.wavelength, 4, "the wavelength is rounded to 4 places");
    checkRounded(s.nearField, 2, "the near field is rounded to 2 places");
    checkRounded(s.threeNearField, 2, "3N is rounded to 2 places");
    checkRounded(s.ratioTerm, 2, "the ratio term is rounded to 2 places");
    checkRounded(s.attenuationTerm, 2, "the attenuation term is rounded to 2 places");
    checkRounded(s.gain, 2, "the gain is rounded to 2 places");
    checkRounded(s.holeDiameter, 2, "the hole's diameter is rounded to 2 places");
    check(same(s.threeNearField, ekhometron::roundFixed(3 * s.nearField, 2)),
          "3N is three shown near fields");
    check(same(s.gain, ekhometron::roundFixed(s.attenuationTerm - s.ratioTerm, 2)),
          "the gain is made of the terms as shown");
    checkMagnitude(s.gain, s.gainAbs);

    // A disc that echoes more than the back wall (a ratio above 1) asks for
    // less gain, one that echoes less for more: the term's sign is the
    // logarithm's, a rounded zero allowed on either side.
    const double ratio = ((2 * s.equivArea) * s.backWall) / ((s.wavelength * s.depth) * s.depth);
    if (ratio > 1)
        check(!std::signbit(s.ratioTerm), "a ratio above 1 is no loss", formatDouble(s.ratioTerm));
    if (ratio >= 0 && ratio < 1)
        check(s.ratioTerm <= 0, "a ratio below 1 is no gain", formatDouble(s.ratioTerm));
    // A signed input can make it negative, which has no logarithm.
    if (std::isnan(ratio) || ratio < 0)
        check(std::isnan(s.ratioTerm) && std::isnan(s.gain), "a ratio that is no number gives no gain");
    // Without attenuation the gain makes up the ratio: the other way round.
    if (s.attenuationTerm == 0 && !std::isnan(s.ratioTerm))
        check(s.gain == -s.ratioTerm, "without attenuation the gain is the ratio term turned round");
    // The attenuation is lost over the extra path there and back.
    const double extra = s.attenuation * (s.depth - s.backWall);
    if (extra > 0)
        check(!std::signbit(s.attenuationTerm), "a longer path loses more");
    if (extra < 0)
        check(s.attenuationTerm <= 0, "a shorter path loses less");

    // π·d²/4 is S: d within its rounding of √(4·S/π).
    if (s.equivArea >= 0) {
        const double exact = std::sqrt((4 * s.equivArea) / std::numbers::pi);
        check(s.holeDiameter >= 0, "a diameter is no less than zero");
        if (exact < 1e15)
            check(std::fabs(s.holeDiameter - exact) <= 0.005 + 1e-12 + exact * 1e-15,
                  "the diameter is the area's, within its rounding", formatDouble(s.holeDiameter));
    }
    // Inputs typed without a sign (a negative zero has one) give lengths
    // without one.
    if (!std::signbit(s.frequency) && !std::signbit(s.velocity)) {
        check(std::isnan(s.wavelength) || s.wavelength >= 0, "a wavelength is no less than zero");
        check(std::isnan(s.nearField) || s.nearField >= 0, "a near field is no less than zero");
    }
}

// What the screen says, after any calculation, completed or not.
void checkShown(const ArdPageState& s)
{
    const bool sentence = lineShown(s, "sentenceText");
    check(sentence == (s.calculated && !std::isnan(s.gain)),
          "advice once calculated, unless the gain is no number");
    const std::string text = lineText(s, "sentenceText");
    if (sentence) {
        const bool raise = startsWith(text, "Увеличьте усиление");
        const bool lower = startsWith(text, "Уменьшите усиление");
        const bool keep = startsWith(text, "Оставьте усиление");
        check(raise == (s.gain > 0) && lower == (s.gain < 0) && keep == (s.gain == 0),
              "the sentence turns the gain the way its sign says", text);
        if (!keep)
            check(text.ends_with(" на " + formatDouble(s.gainAbs) + " дБ"), "the sentence names the amount",
                  text);
    }
    const bool warned = lineShown(s, "nearFieldWarning");
    check(warned == (s.calculated && (s.depth < s.threeNearField || s.backWall < s.threeNearField)),
          "the warning while r or T is within 3N of a calculation");
    check(lineText(s, "nearFieldWarning").find("3N = " + formatDouble(s.threeNearField) + " мм") !=
              std::string::npos,
          "the warning names 3N");
    check(lineText(s, "gainResult") == " " + formatDouble(s.gain) + " дБ ", "the box shows the gain");

    const ekhometron::RecordLines record = ekhometron::recordOf(s);
    const std::string last =
        warned ? lineText(s, "nearFieldWarning") : lineText(s, "holeDiameterFormulaText");
    check(record.back() == ekhometron::recordLine(last), "the record ends as the screen does", record.back());
    const std::string beforeHole = record[record.size() - (warned ? 3 : 2)];
    check(beforeHole == ekhometron::recordLine(sentence ? text : lineText(s, "gainResult")),
          "the record has the sentence where the screen shows it", beforeHole);
    checkShownTexts(s);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ArdPageState state;
    Frame frame(state);
    frame.results({&state.wavelength, &state.nearField, &state.threeNearField, &state.ratioTerm,
                   &state.attenuationTerm, &state.gain, &state.gainAbs, &state.holeDiameter});

    frame.play(data, size, state, [&](bool complete) {
        if (complete)
            checkResults(state);
        checkShown(state);
    });
    return 0;
}
