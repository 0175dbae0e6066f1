#pragma once

#include "screen_fields.h"
#include "screen_lines.h"
#include "screen_texts.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace ekhometron {

// The near field of a probe with a round element and the half-angles of its
// beam: the wavelength λ = c / f, the near-field length N = D² / 4λ, and the
// arcsines of 0.514 λ / D (−6 dB, pulse-echo) and 1.22 λ / D (first zero).
class BlizhnyayaZonaPageState : public ScreenStateBase
{
public:
    static constexpr std::string_view title =
        "Длина ближней зоны и угол раскрытия диаграммы направленности ПЭП с круглым пьезоэлементом";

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

    using S = BlizhnyayaZonaPageState;
    static constexpr std::array<ScreenField<S>, 3> fields{{
        {"diameter", &S::diameterController, &S::diameter, kElementDiameterInstruction,
         kElementDiameterRecordLabel},
        {"frequency", &S::frequencyController, &S::frequency, kFrequencyInstruction, kFrequencyRecordLabel},
        {"velocity", &S::velocityController, &S::velocity,
         "Введите скорость ультразвуковой волны c в материале в м/с", "Скорость ультразвуковой волны c, м/с"},
    }};

    // Reads the fields, storing each at once; a field that cannot be read
    // ends the calculation and keeps what is stored. Each result is computed
    // from the rounded one before it, as the screen shows them; where λ / D
    // makes a sine above 1 the angle is NaN.
    void calculate();

    static std::span<const ScreenLine<S>> lines();
};

} // namespace ekhometron
