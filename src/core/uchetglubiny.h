#pragma once

#include "record.h"
#include "screen_fields.h"

#include <array>
#include <string>

namespace ekhometron {

// The sensitivity setting with regard to depth: in the far field a
// flat-bottom reflector's echo grows with its equivalent area and falls with
// the square of the sound path, so the normative reflector S₁ at r₁ and the
// block's S₂ at r₂ differ by 20·lg(S₁/S₂) − 40·lg(r₁/r₂) less the
// attenuation over the extra path there and back, each term rounded as shown.
class UchetGlubinyPageState
{
public:
    // The texts of the fields, as the operator left them.
    std::string equivAreaController;
    std::string depthNormController;
    std::string refAreaController;
    std::string depthRefController;
    std::string attenuationController;

    // The inputs of the last calculation and its results.
    double equivArea = 0;
    double depthNorm = 0;
    double refArea = 0;
    double depthRef = 0;
    double attenuation = 0;
    double areaTerm = 0;
    double distanceTerm = 0;
    double attenuationTerm = 0;
    double dbDiff = 0;
    double dbDiffAbs = 0;

    // The screen's fields, in the order the calculation reads them.
    static constexpr std::array<ScreenField<UchetGlubinyPageState>, 5> fields{{
        {"equivArea", &UchetGlubinyPageState::equivAreaController, &UchetGlubinyPageState::equivArea},
        {"depthNorm", &UchetGlubinyPageState::depthNormController, &UchetGlubinyPageState::depthNorm},
        {"refArea", &UchetGlubinyPageState::refAreaController, &UchetGlubinyPageState::refArea},
        {"depthRef", &UchetGlubinyPageState::depthRefController, &UchetGlubinyPageState::depthRef},
        {"attenuation", &UchetGlubinyPageState::attenuationController, &UchetGlubinyPageState::attenuation},
    }};

    // Reads the fields, storing each at once; a field that cannot be read
    // ends the calculation and keeps what is stored.
    void calculate();

    std::string areaFormulaText() const;
    std::string distanceFormulaText() const;
    std::string attenuationFormulaText() const;
    std::string dbDiffFormulaText() const;
    std::string dbDiffResultText() const;
    // No sentence only when the result is not a number.
    bool sentenceShown() const;
    std::string sentenceText() const;

    // The record of the last calculation.
    [[nodiscard]] RecordLines recordLines() const;
};

} // namespace ekhometron
