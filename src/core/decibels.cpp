/*
 * Words a decibel difference for the screen, taking the direction from its sign; SensitivityChange
 * picks between the two sentence functions by saysNoChange.
 */
#include "decibels.h"

#include "numbers.h"

#include <cmath>

namespace ekhometron {

double decibelMagnitude(double dbDiff)
{
    // Catches negative zero too, which the line below would return with its sign.
    if (dbDiff == 0)
        return 0.0;
    return dbDiff < 0 ? -dbDiff : dbDiff;
}

std::string decibelResultText(double dbDiff)
{
    return " " + formatDouble(dbDiff) + " дБ ";
}

std::string sensitivityChangeText(double dbDiff, double dbDiffAbs)
{
    if (dbDiff > 0)
        return "Уменьшите чувствительность дефектоскопа на " + formatDouble(dbDiff) + " дБ";
    if (dbDiff < 0)
        return "Увеличьте чувствительность дефектоскопа на " + formatDouble(dbDiffAbs) + " дБ";
    return {};
}

std::string sensitivitySentence(double dbDiff, double dbDiffAbs)
{
    if (dbDiff == 0)
        return "Изменение чувствительности дефектоскопа не требуется";
    return sensitivityChangeText(dbDiff, dbDiffAbs);
}

bool SensitivityChange::sentenceShown() const
{
    // NaN needs its own test because NaN != 0 is true.
    return calculated && !std::isnan(dbDiff) && (saysNoChange || dbDiff != 0);
}

std::string SensitivityChange::sentence() const
{
    return saysNoChange ? sensitivitySentence(dbDiff, dbDiffAbs) : sensitivityChangeText(dbDiff, dbDiffAbs);
}

} // namespace ekhometron
