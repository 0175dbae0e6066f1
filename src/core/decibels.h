#pragma once

#include <string>

namespace ekhometron {

// Shared by the screens that end in a sensitivity change in decibels. Their
// result starts from 20·lg of the required area over the available one:
// positive means lower the sensitivity, negative means raise it by the
// magnitude.

// lg x is taken as ln x × log10 e with exactly this constant, not log10(),
// which may differ in the last bit, and a last bit can move a rounded digit.
inline constexpr double kLog10E = 0.4342944819032518;

// The amount to change the sensitivity by: 0.0 for either zero, -dbDiff for a
// negative value, dbDiff itself otherwise (NaN and +Infinity included).
double decibelMagnitude(double dbDiff);

// The result box: " 4.44 дБ ".
std::string decibelResultText(double dbDiff);

// Which way to turn the sensitivity and by how much; empty when dbDiff is
// zero or NaN, which each screen treats in its own way.
std::string sensitivityChangeText(double dbDiff, double dbDiffAbs);

// The sentence of a screen that also says when no change is needed: the
// change for a non-zero dbDiff, "no change" for either zero, empty for NaN.
std::string sensitivitySentence(double dbDiff, double dbDiffAbs);

// A sensitivity screen's result as it shows it: the decibels in their box
// and, under them, the sentence, where there is one. No result that is not a
// number gets a sentence; a screen that says when no change is needed says
// so for zero, the others say nothing then. Nor does a screen on which no
// calculation has completed yet: its 0.0 is no advice.
struct SensitivityChange
{
    double dbDiff = 0;
    double dbDiffAbs = 0;
    bool saysNoChange = false;
    bool calculated = false;

    [[nodiscard]] std::string resultText() const { return decibelResultText(dbDiff); }
    [[nodiscard]] bool sentenceShown() const;
    [[nodiscard]] std::string sentence() const;
};

} // namespace ekhometron
