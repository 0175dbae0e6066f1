/*
 * Formats an angle and its coefficient twice: as padded pieces for the screen's boxes and as whole
 * lines for the record.
 */
#include "coefficient_block.h"

#include "notch_coefficient.h"
#include "numbers.h"

namespace ekhometron {

bool CoefficientBlock::shown() const
{
    return angle >= kFirstCurveAngle;
}

std::string CoefficientBlock::leadText() const
{
    return std::string(lead) + std::string(leadPadding);
}

std::string CoefficientBlock::angleText() const
{
    return " " + std::to_string(angle) + " °" + std::string(anglePadding);
}

std::string CoefficientBlock::coefficientText() const
{
    return " " + formatDouble(coefficient);
}

std::vector<std::string> CoefficientBlock::recordLines() const
{
    // Uses single blanks instead of the two paddings, so the record reads the same whatever a
    // screen's spacing.
    return {std::string(lead) + " " + std::to_string(angle) + " ° " + std::string(verb) + std::string(noun) +
                formatDouble(coefficient),
            std::string(source)};
}

} // namespace ekhometron
