#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ekhometron {

// The coefficient block of the screens that take a whole probe angle, for
// the last calculation: "Углу [angle] соответствует коэффициент [N]" over
// the figure it is read from, N from notchCoefficient().
struct CoefficientBlock
{
    // The words around the two boxes.
    static constexpr std::string_view lead = "Углу";
    static constexpr std::string_view verb = "соответствует ";
    static constexpr std::string_view noun = "коэффициент ";
    static constexpr std::string_view source = "согласно рисунка 22 ГОСТ Р 55724-2013";

    // The blanks after the degree sign in the angle's box and after "Углу",
    // which differ from screen to screen.
    std::string_view anglePadding;
    std::int64_t angle = 0;
    double coefficient = 0;
    std::string_view leadPadding = " ";

    // Shown from the curve's first angle on; past its last one the block is
    // still shown, with N = 0.
    [[nodiscard]] bool shown() const;
    // "Углу " and the padding, before the angle's box.
    [[nodiscard]] std::string leadText() const;
    // " 45 °" and the padding.
    [[nodiscard]] std::string angleText() const;
    // " 1.68".
    [[nodiscard]] std::string coefficientText() const;
    // The block in the record: "Углу 45 ° соответствует коэффициент 1.68" and
    // the figure.
    [[nodiscard]] std::vector<std::string> recordLines() const;
};

} // namespace ekhometron
