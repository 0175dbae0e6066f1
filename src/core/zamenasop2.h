#pragma once

#include "coefficient_block.h"
#include "curve_point.h"
#include "record.h"
#include "screen_fields.h"

#include <array>
#include <cstdint>
#include <string>

namespace ekhometron {

// The sensitivity setting when the normative document prescribes only an
// equivalent area (S плоск) and the block at hand has a notch h × b: the
// notch's own equivalent area S зарубки = N × h × b at the probe angle, then
// 20·lg(S плоск / S зарубки), rounded once.
class Zamenasop2PageState
{
public:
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

    // The screen's fields, in the order the calculation reads them.
    static constexpr std::array<ScreenField<Zamenasop2PageState>, 4> fields{{
        {"bAvail", &Zamenasop2PageState::bAvailController, &Zamenasop2PageState::bAvail},
        {"hAvail", &Zamenasop2PageState::hAvailController, &Zamenasop2PageState::hAvail},
        {"equivArea", &Zamenasop2PageState::equivAreaController, &Zamenasop2PageState::equivArea},
        {"angle", &Zamenasop2PageState::angleController, &Zamenasop2PageState::angle},
    }};

    // Reads the fields, storing each at once; a field that cannot be read
    // ends the calculation and keeps what is stored.
    void calculate();

    // The coefficient block, shown from the curve's first angle on.
    [[nodiscard]] CoefficientBlock coefficientBlock() const;
    // The last calculation's angle and N on the coefficient curve.
    [[nodiscard]] CurvePoint curvePoint() const { return ekhometron::curvePoint(angle, coefficient); }
    std::string notchAreaFormulaText() const;
    std::string dbFormulaText() const;
    std::string dbDiffResultText() const;
    // No sentence only when the result is not a number.
    bool sentenceShown() const;
    std::string sentenceText() const;

    // The record of the last calculation (records.cpp).
    [[nodiscard]] RecordLines recordLines() const;
};

} // namespace ekhometron
