#pragma once

#include "record.h"
#include "screen_fields.h"

#include <array>
#include <string>

namespace ekhometron {

// The sensitivity correction when the available block's notch differs from
// the normative one: 20·lg(S₁/S₂) with S₁ = hNorm × bNorm (normative) and
// S₂ = hAvail × bAvail (available), rounded step by step.
class Zamenasop1PageState
{
public:
    // The texts of the fields, as the operator left them.
    std::string hAvailController;
    std::string bAvailController;
    std::string hNormController;
    std::string bNormController;

    // The inputs of the last calculation and its results.
    double hAvail = 0;
    double bAvail = 0;
    double hNorm = 0;
    double bNorm = 0;
    double areaRatio = 0;
    double lgRatio = 0;
    double dbDiff = 0;
    double dbDiffAbs = 0;

    // The screen's fields, in the order the calculation reads them.
    static constexpr std::array<ScreenField<Zamenasop1PageState>, 4> fields{{
        {"hAvail", &Zamenasop1PageState::hAvailController, &Zamenasop1PageState::hAvail},
        {"bAvail", &Zamenasop1PageState::bAvailController, &Zamenasop1PageState::bAvail},
        {"hNorm", &Zamenasop1PageState::hNormController, &Zamenasop1PageState::hNorm},
        {"bNorm", &Zamenasop1PageState::bNormController, &Zamenasop1PageState::bNorm},
    }};

    // Reads the fields, storing each at once; a field that cannot be read
    // ends the calculation and keeps what is stored.
    void calculate();

    std::string ratioFormulaText() const;
    std::string areaRatioFormulaText() const;
    std::string lgRatioFormulaText() const;
    std::string dbDiffResultText() const;
    // No sentence when no change is needed or the result is not a number.
    bool sentenceShown() const;
    std::string sentenceText() const;

    // The record of the last calculation (records.cpp).
    [[nodiscard]] RecordLines recordLines() const;
};

} // namespace ekhometron
