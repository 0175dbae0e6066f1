#include "uchetglubiny.h"

#include "decibels.h"
#include "numbers.h"
#include "screen_fields.h"

#include <cmath>

namespace ekhometron {

void UchetGlubinyPageState::calculate()
{
    if (!readFields(*this))
        return;
    // Each term is rounded as it is shown, and the shown terms make the result.
    areaTerm = roundFixed(std::log(equivArea / refArea) * kLog10E * 20, 2);
    distanceTerm = roundFixed(std::log(depthNorm / depthRef) * kLog10E * 40, 2);
    attenuationTerm = roundFixed(2 * attenuation * (depthNorm - depthRef) / 1000, 2);
    dbDiff = roundFixed(areaTerm - distanceTerm - attenuationTerm, 2);
    dbDiffAbs = decibelMagnitude(dbDiff);
}

std::string UchetGlubinyPageState::areaFormulaText() const
{
    return "20*lg(S₁/S₂) = 20*lg(" + formatDouble(equivArea) + "/" + formatDouble(refArea) +
           ") = " + formatDouble(areaTerm) + " дБ";
}

std::string UchetGlubinyPageState::distanceFormulaText() const
{
    return "40*lg(r₁/r₂) = 40*lg(" + formatDouble(depthNorm) + "/" + formatDouble(depthRef) +
           ") = " + formatDouble(distanceTerm) + " дБ";
}

std::string UchetGlubinyPageState::attenuationFormulaText() const
{
    return "2*δ*(r₁ - r₂)/1000 = 2*" + formatDouble(attenuation) + "*(" + formatDouble(depthNorm) + " - " +
           formatDouble(depthRef) + ")/1000 = " + formatDouble(attenuationTerm) + " дБ";
}

std::string UchetGlubinyPageState::dbDiffFormulaText() const
{
    return "ΔN = " + formatDouble(areaTerm) + " - (" + formatDouble(distanceTerm) + ") - (" +
           formatDouble(attenuationTerm) + ") = ";
}

std::string UchetGlubinyPageState::dbDiffResultText() const
{
    return decibelResultText(dbDiff);
}

bool UchetGlubinyPageState::sentenceShown() const
{
    return !std::isnan(dbDiff);
}

std::string UchetGlubinyPageState::sentenceText() const
{
    return sensitivitySentence(dbDiff, dbDiffAbs);
}

RecordLines UchetGlubinyPageState::recordLines() const
{
    RecordLines lines{
        "Настройка чувствительности с учетом глубины залегания отражателя",
        std::string(kInputsHeading),
        recordInput("Эквивалентная площадь S₁ по НТД, мм²", formatDouble(equivArea)),
        recordInput("Расстояние по лучу r₁ до контролируемого сечения, мм", formatDouble(depthNorm)),
        recordInput("Эквивалентная площадь S₂ отражателя образца, мм²", formatDouble(refArea)),
        recordInput("Расстояние по лучу r₂ до отражателя образца, мм", formatDouble(depthRef)),
        recordInput("Коэффициент затухания δ, дБ/м", formatDouble(attenuation)),
        std::string(kResultsHeading),
        recordLine(areaFormulaText()),
        recordLine(distanceFormulaText()),
        recordLine(attenuationFormulaText()),
        recordLine(dbDiffFormulaText()),
        recordLine(dbDiffResultText())};
    if (sentenceShown())
        lines.push_back(recordLine(sentenceText()));
    return lines;
}

} // namespace ekhometron
