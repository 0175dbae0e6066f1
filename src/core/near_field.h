#pragma once

#include <string>

namespace ekhometron {

// The wavelength and the near-field length of a probe with a round element,
// as every screen that works from the element computes and writes them: each
// from the rounded one before it.
struct NearField
{
    // λ = c / f in mm (c in m/s, f in MHz), to four places: the short waves
    // of immersion probes need them.
    double wavelength = 0;
    // N = D² / 4λ in mm, to two places.
    double nearField = 0;
};

[[nodiscard]] NearField nearFieldOf(double diameter, double frequency, double velocity);

// "λ = c / (1000 * f) = 5920.0 / (1000 * 2.5) = 2.368 мм"
[[nodiscard]] std::string wavelengthFormulaText(double velocity, double frequency, double wavelength);

// "N = D² / (4 * λ) = 12.0² / (4 * 2.368) =": the formula up to its result,
// which a screen shows in a box or after it.
[[nodiscard]] std::string nearFieldFormulaLead(double diameter, double wavelength);

} // namespace ekhometron
