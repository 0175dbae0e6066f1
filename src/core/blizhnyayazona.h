#pragma once

#include "record.h"
#include "screen_fields.h"

#include <array>
#include <string>

namespace ekhometron {

// The near field of a probe with a round element and the half-angles of its
// beam: the wavelength λ = c / f, the near-field length N = D² / 4λ, and the
// arcsines of 0.514 λ / D (−6 dB, pulse-echo) and 1.22 λ / D (first zero).
class BlizhnyayaZonaPageState
{
public:
    // The texts of the fields, as the operator left them.
    std::string diameterController;
    std::string frequencyController;
    std::string velocityController;

    // The inputs of the last calculation (mm, MHz, m/s) and its results
    // (mm, mm, degrees, degrees).
    double diameter = 0;
    double frequency = 0;
    double velocity = 0;
    double wavelength = 0;
    double nearField = 0;
    double halfAngle6 = 0;
    double halfAngle0 = 0;

    // The screen's fields, in the order the calculation reads them.
    static constexpr std::array<ScreenField<BlizhnyayaZonaPageState>, 3> fields{{
        {"diameter", &BlizhnyayaZonaPageState::diameterController, &BlizhnyayaZonaPageState::diameter},
        {"frequency", &BlizhnyayaZonaPageState::frequencyController, &BlizhnyayaZonaPageState::frequency},
        {"velocity", &BlizhnyayaZonaPageState::velocityController, &BlizhnyayaZonaPageState::velocity},
    }};

    // Reads the fields, storing each at once; a field that cannot be read
    // ends the calculation and keeps what is stored. Each result is computed
    // from the rounded one before it, as the screen shows them; where λ / D
    // makes a sine above 1 the angle is NaN.
    void calculate();

    std::string wavelengthFormulaText() const;
    std::string nearFieldFormulaText() const;
    std::string nearFieldResultText() const;
    std::string halfAngle6FormulaText() const;
    std::string halfAngle6ResultText() const;
    std::string halfAngle0FormulaText() const;
    std::string halfAngle0ResultText() const;

    // The record of the last calculation.
    [[nodiscard]] RecordLines recordLines() const;
};

} // namespace ekhometron
