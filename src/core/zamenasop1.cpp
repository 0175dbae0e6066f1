#include "zamenasop1.h"

#include "decibels.h"
#include "numbers.h"
#include "screen_fields.h"

#include <cmath>

namespace ekhometron {

void Zamenasop1PageState::calculate()
{
    if (!readFields(*this))
        return;

    // Each step works on the rounded value the line above it shows.
    const double normArea = hNorm * bNorm;
    const double availArea = hAvail * bAvail;
    areaRatio = roundFixed(normArea / availArea, 6);
    lgRatio = roundFixed(std::log(areaRatio) * kLog10E, 6);
    dbDiff = roundFixed(lgRatio * 20, 2);
    dbDiffAbs = decibelMagnitude(dbDiff);
}

std::string Zamenasop1PageState::ratioFormulaText() const
{
    // The divisor in brackets: it is the whole product S₂.
    return "20*lg(S₁/S₂) = 20*lg(" + formatDouble(hNorm) + " * " + formatDouble(bNorm) + " / (" +
           formatDouble(hAvail) + " * " + formatDouble(bAvail) + ")) = ";
}

std::string Zamenasop1PageState::areaRatioFormulaText() const
{
    return "= 20*lg(" + formatDouble(areaRatio) + ") = ";
}

std::string Zamenasop1PageState::lgRatioFormulaText() const
{
    return "= 20*" + formatDouble(lgRatio) + " = ";
}

std::string Zamenasop1PageState::dbDiffResultText() const
{
    return decibelResultText(dbDiff);
}

bool Zamenasop1PageState::sentenceShown() const
{
    return !std::isnan(dbDiff) && dbDiff != 0;
}

std::string Zamenasop1PageState::sentenceText() const
{
    return sensitivityChangeText(dbDiff, dbDiffAbs);
}

} // namespace ekhometron
