#pragma once

#include "coefficient_block.h"
#include "curve_point.h"
#include "screen_fields.h"
#include "screen_lines.h"
#include "screen_texts.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace ekhometron {

// The notch equivalent-area calculator: Sп = N × b × h for a notch of width b
// and height h at a probe angle whose coefficient N is notchCoefficient().
class EkvivalentareaPageState : public ScreenStateBase
{
public:
    static constexpr std::string_view title = "Расчет эквивалентной площади \"зарубки\"";

    // The texts of the fields, as the operator left them.
    std::string widthController;
    std::string heightController;
    std::string angleController;

    // The inputs of the last calculation and its results.
    double width = 0;
    double height = 0;
    std::int64_t angle = 0;
    double coefficient = 0;
    double equivArea = 0;

    using S = EkvivalentareaPageState;
    static constexpr std::array<ScreenField<S>, 3> fields{{
        {"angle", &S::angleController, &S::angle, kProbeAngleInstruction, kProbeAngleRecordLabel,
         FieldPattern::probeAngle},
        {"height", &S::heightController, &S::height, "Введите высоту \"зарубки\" h в мм",
         kNotchHeightRecordLabel},
        {"width", &S::widthController, &S::width, "Введите ширину \"зарубки\" b в мм",
         kNotchWidthRecordLabel},
    }};
    // The width first, the angle last.
    static constexpr std::array<std::string_view, 3> readOrder{"width", "height", "angle"};

    // Reads the fields, storing each at once; a field that cannot be read
    // ends the calculation and keeps what is stored.
    void calculate();

    // The coefficient block, shown from the curve's first angle on.
    [[nodiscard]] CoefficientBlock coefficientBlock() const;
    // The last calculation's angle and N on the coefficient curve.
    [[nodiscard]] CurvePoint curvePoint() const { return ekhometron::curvePoint(angle, coefficient); }

    static std::span<const ScreenLine<S>> lines();
};

} // namespace ekhometron
