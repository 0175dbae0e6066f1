#include "zamenasop2.h"

#include "decibels.h"
#include "notch_coefficient.h"
#include "numbers.h"
#include "screen_fields.h"

#include <cmath>

namespace ekhometron {

void Zamenasop2PageState::calculate()
{
    if (!readFields(*this))
        return;
    coefficient = notchCoefficient(static_cast<double>(angle));
    notchArea = roundFixed(coefficient * hAvail * bAvail, 2);
    // Rounded once, at the end: neither the quotient nor the logarithm is.
    dbDiff = roundFixed(std::log(equivArea / notchArea) * kLog10E * 20, 2);
    dbDiffAbs = decibelMagnitude(dbDiff);
}

CoefficientBlock Zamenasop2PageState::coefficientBlock() const
{
    // The blanks after the angle's degree sign are this screen's own.
    return {" ", angle, coefficient};
}

std::string Zamenasop2PageState::notchAreaFormulaText() const
{
    return "S зарубки = N * h * b = " + formatDouble(coefficient) + " * " + formatDouble(hAvail) + " * " +
           formatDouble(bAvail) + " = " + formatDouble(notchArea) + " мм2";
}

std::string Zamenasop2PageState::dbFormulaText() const
{
    return "20*lg(S плоск/S зарубки)) = 20*lg(" + formatDouble(equivArea) + "/" + formatDouble(notchArea) +
           ") = ";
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
    return sensitivitySentence(dbDiff, dbDiffAbs);
}

} // namespace ekhometron
