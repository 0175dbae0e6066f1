#include "core/zamenasop2.h"

#include "core/decibels.h"
#include "core/notch_coefficient.h"
#include "core/numbers.h"

#include <cmath>

namespace ekhometron {

void Zamenasop2PageState::calculate()
{
    const auto parsedBAvail = parseDecimal(bAvailController);
    if (!parsedBAvail)
        return;
    bAvail = *parsedBAvail;

    const auto parsedHAvail = parseDecimal(hAvailController);
    if (!parsedHAvail)
        return;
    hAvail = *parsedHAvail;

    const auto parsedEquivArea = parseDecimal(equivAreaController);
    if (!parsedEquivArea)
        return;
    equivArea = *parsedEquivArea;

    const auto parsedAngle = parseWhole(angleController);
    if (!parsedAngle)
        return;
    angle = *parsedAngle;

    coefficient = notchCoefficient(static_cast<double>(angle));
    notchArea = roundFixed(coefficient * hAvail * bAvail, 2);
    // Rounded once, at the end: neither the quotient nor the logarithm is.
    dbDiff = roundFixed(std::log(equivArea / notchArea) * kLog10E * 20, 2);
    dbDiffAbs = decibelMagnitude(dbDiff);
}

bool Zamenasop2PageState::coefficientShown() const
{
    return angle >= 38;
}

std::string Zamenasop2PageState::angleResultText() const
{
    return " " + std::to_string(angle) + " ° ";
}

std::string Zamenasop2PageState::coefficientResultText() const
{
    return " " + formatDouble(coefficient);
}

std::string Zamenasop2PageState::notchAreaFormulaText() const
{
    return "S зарубки = N * h * b = " + formatDouble(coefficient) + " * " + formatDouble(hAvail) + " * " +
           formatDouble(bAvail) + " = " + formatDouble(notchArea) + " мм2";
}

std::string Zamenasop2PageState::dbFormulaText() const
{
    return "20*lg(S плоск/S зарубки)) = 20*lg(" + formatDouble(equivArea) + "/" + formatDouble(notchArea) + ") = ";
}

std::string Zamenasop2PageState::dbDiffResultText() const
{
    return decibelResultText(dbDiff);
}

bool Zamenasop2PageState::sentenceShown() const
{
    return !std::isnan(dbDiff);
}

std::string Zamenasop2PageState::sentenceText() const
{
    if (dbDiff == 0)
        return "Изменение чувствительности дефектоскопа не требуется";
    return sensitivityChangeText(dbDiff, dbDiffAbs);
}

} // namespace ekhometron
