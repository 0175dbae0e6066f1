#pragma once

#include "coefficient_block.h"
#include "curve_point.h"
#include "record.h"
#include "screen_fields.h"

#include <array>
#include <cstdint>
#include <string>

namespace ekhometron {

// The notch equivalent-area calculator: Sп = N × b × h for a notch of width b
// and height h at a probe angle whose coefficient N is notchCoefficient().
class EkvivalentareaPageState
{
public:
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

    // The screen's fields, in the order the calculation reads them.
    static constexpr std::array<ScreenField<EkvivalentareaPageState>, 3> fields{{
        {"width", &EkvivalentareaPageState::widthController, &EkvivalentareaPageState::width},
        {"height", &EkvivalentareaPageState::heightController, &EkvivalentareaPageState::height},
        {"angle", &EkvivalentareaPageState::angleController, &EkvivalentareaPageState::angle},
    }};

    // Reads the fields, storing each at once; a field that cannot be read
    // ends the calculation and keeps what is stored.
    void calculate();

    // The coefficient block, shown from the curve's first angle on.
    [[nodiscard]] CoefficientBlock coefficientBlock() const;
    // The last calculation's angle and N on the coefficient curve.
    [[nodiscard]] CurvePoint curvePoint() const { return ekhometron::curvePoint(angle, coefficient); }
    std::string formulaText() const;
    std::string areaResultText() const;

    // The record of the last calculation (records.cpp).
    [[nodiscard]] RecordLines recordLines() const;
};

} // namespace ekhometron
