#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ekhometron {

// The coefficient block of the screens that take a whole probe angle:
// "Углу [angle] соответствует коэффициент [N]", N from notchCoefficient().
struct CoefficientBlock
{
    // The blanks after the degree sign in the angle's box, which differ from
    // screen to screen.
    std::string_view anglePadding;

    // Shown from the curve's first angle on; past its last one the block is
    // still shown, with N = 0.
    [[nodiscard]] static bool shown(std::int64_t angle);
    // " 45 °" and the padding.
    [[nodiscard]] std::string angleText(std::int64_t angle) const;
    // " 1.68".
    [[nodiscard]] static std::string coefficientText(double coefficient);
};

} // namespace ekhometron
