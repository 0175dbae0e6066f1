#include "coefficient_block.h"

#include "notch_coefficient.h"
#include "numbers.h"

namespace ekhometron {

bool CoefficientBlock::shown() const
{
    return angle >= kFirstCurveAngle;
}

std::string CoefficientBlock::angleText() const
{
    return " " + std::to_string(angle) + " °" + std::string(anglePadding);
}

std::string CoefficientBlock::coefficientText() const
{
    return " " + formatDouble(coefficient);
}

} // namespace ekhometron
