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

// The sensitivity setting when the normative document prescribes only an
// equivalent area (S плоск) and the block at hand has a notch h × b: the
// notch's own equivalent area S зарубки = N × h × b at the probe angle, then
// 20·lg(S плоск / S зарубки), rounded once.
class Zamenasop2PageState : public ScreenStateBase
{
public:
    static constexpr std::string_view title = "Настройка чувствительности по имеющейся в распоряжении "
                                              "\"зарубке\", если в НТД указана только эквивалентная площадь";

    // The texts of the fields, as the operator left them.
    std::string hAvailController;
    std::string bAvailController;
    std::string equivAreaController;
    std::string angleController;

    // The inputs of the last calculation and its results.
    std::int64_t angle = 0;
    double coefficient = 0;
    double hAvail = 0;
    double bAvail = 0;
    double equivArea = 0;
    double notchArea = 0;
    double dbDiff = 0;
    double dbDiffAbs = 0;

    using S = Zamenasop2PageState;
    static constexpr std::array<ScreenField<S>, 4> fields{{
        {"equivArea", &S::equivAreaController, &S::equivArea,
         "Введите эквивалентную площадь дефекта, обнаруживаемого по НТД",
         "Эквивалентная площадь по НТД, мм²"},
        {"angle", &S::angleController, &S::angle, kProbeAngleInstruction, kProbeAngleRecordLabel,
         FieldPattern::probeAngle},
        {"hAvail", &S::hAvailController, &S::hAvail, kAvailableNotchHeightInstruction,
         kNotchHeightRecordLabel},
        {"bAvail", &S::bAvailController, &S::bAvail, kAvailableNotchWidthInstruction, kNotchWidthRecordLabel},
    }};
    // The notch first, the angle last.
    static constexpr std::array<std::string_view, 4> readOrder{"bAvail", "hAvail", "equivArea", "angle"};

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
