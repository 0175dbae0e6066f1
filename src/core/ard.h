#pragma once

#include "screen_fields.h"
#include "screen_lines.h"
#include "screen_texts.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace ekhometron {

// The sensitivity set on the back-wall echo, by the far-field DGS relation of
// a straight probe: a flat-bottomed hole of area S at the path r echoes
// 2·S·T / (λ·r²) of the back wall's echo from the thickness T, so the gain is
// changed from the back wall's reference level by the attenuation over
// r − T there and back less 20·lg of that ratio. The wavelength gives the
// near-field length N, within three of which the far-field law is rough, and
// the area gives the diameter of the hole that has it.
class ArdPageState : public ScreenStateBase
{
public:
    static constexpr std::string_view title =
        "Настройка чувствительности по донному сигналу (АРД-диаграмма для дальней зоны)";

    // The texts of the fields, as the operator left them.
    std::string frequencyController;
    std::string diameterController;
    std::string velocityController;
    std::string backWallController;
    std::string depthController;
    std::string equivAreaController;
    std::string attenuationController;

    // The inputs of the last calculation (MHz, mm, m/s, mm, mm, mm², dB/m)
    // and its results (mm, mm, mm, dB, dB, dB, dB, mm).
    double frequency = 0;
    double diameter = 0;
    double velocity = 0;
    double backWall = 0;
    double depth = 0;
    double equivArea = 0;
    double attenuation = 0;
    double wavelength = 0;
    double nearField = 0;
    double threeNearField = 0;
    double ratioTerm = 0;
    double attenuationTerm = 0;
    // Positive: raise the gain over the back wall's reference level.
    double gain = 0;
    double gainAbs = 0;
    double holeDiameter = 0;

    using S = ArdPageState;
    static constexpr std::array<ScreenField<S>, 7> fields{{
        {"frequency", &S::frequencyController, &S::frequency, kFrequencyInstruction, kFrequencyRecordLabel},
        {"diameter", &S::diameterController, &S::diameter, kElementDiameterInstruction,
         kElementDiameterRecordLabel},
        {"velocity", &S::velocityController, &S::velocity,
         "Введите скорость продольной волны c в материале в м/с", "Скорость продольной волны c, м/с"},
        {"backWall", &S::backWallController, &S::backWall,
         "Введите толщину изделия T (расстояние до донной поверхности) в мм", kPartThicknessRecordLabel},
        {"depth", &S::depthController, &S::depth, "Введите расстояние r до контролируемого сечения в мм",
         "Расстояние r до контролируемого сечения, мм"},
        {"equivArea", &S::equivAreaController, &S::equivArea,
         "Введите эквивалентную площадь S, заданную НТД, в мм²", "Эквивалентная площадь S по НТД, мм²"},
        {"attenuation", &S::attenuationController, &S::attenuation, kAttenuationInstruction,
         kAttenuationRecordLabel},
    }};

    // Reads every field or none; each result is computed from the rounded
    // ones before it, as the screen shows them.
    void calculate();

    static std::span<const ScreenLine<S>> lines();
};

} // namespace ekhometron
