#include "coefficient_block.h"

#include "notch_coefficient.h"
#include "numbers.h"

namespace ekhometron {

bool CoefficientBlock::shown(std::int64_t angle)
{
    return angle >= kFirstCurveAngle;
}

std::string CoefficientBlock::angleText(std::int64_t angle) const
{
    return " " + std::to_string(angle) + " °" + std::string(anglePadding);
}

std::string CoefficientBlock::coefficientText(double coefficient)
{
    return " " + formatDouble(coefficient);
}

} // namespace ekhometron
