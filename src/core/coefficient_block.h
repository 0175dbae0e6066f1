#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ekhometron {

// The coefficient block of the screens that take a whole probe angle, for
// the last calculation: "Углу [angle] соответствует коэффициент [N]", N from
// notchCoefficient().
struct CoefficientBlock
{
    // The blanks after the degree sign in the angle's box, which differ from
    // screen to screen.
    std::string_view anglePadding;
    std::int64_t angle = 0;
    double coefficient = 0;

    // Shown from the curve's first angle on; past its last one the block is
    // still shown, with N = 0.
    [[nodiscard]] bool shown() const;
    // " 45 °" and the padding.
    [[nodiscard]] std::string angleText() const;
    // " 1.68".
    [[nodiscard]] std::string coefficientText() const;
};

} // namespace ekhometron
