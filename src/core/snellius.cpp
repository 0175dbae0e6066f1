#include "snellius.h"

#include "numbers.h"
#include "screen_fields.h"

#include <cmath>

namespace ekhometron {

namespace {

// π to thirteen places, in both conversions: the full double would move some
// results in their last shown digit.
constexpr double _pi = 3.1415926535897;

} // namespace

void SnelliusPageState::calculate()
{
    if (!readFields(*this))
        return;
    const double alpha1Radians = (alpha1 * _pi) / 180;
    const double q = (v2 * std::sin(alpha1Radians)) / v1;
    // Outside -1..1 the arcsine is NaN: no refracted wave, and the box says so.
    alpha2 = roundFixed((std::asin(q) * 180) / _pi, 2);
}

std::string SnelliusPageState::substitutionText() const
{
    return "= arcsin(" + formatDouble(v2) + " * sin( " + formatDouble(alpha1) + " ) / " + formatDouble(v1) +
           ") = ";
}

std::string SnelliusPageState::alpha2ResultText() const
{
    return " " + formatDouble(alpha2) + " °  ";
}

} // namespace ekhometron
