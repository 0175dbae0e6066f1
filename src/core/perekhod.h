#pragma once

#include "screen_fields.h"
#include "screen_lines.h"
#include "screen_texts.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace ekhometron {

// The transfer correction from the reference block to the part: the gains
// that bring a back-wall (or through-transmission) signal to one reference
// level in each, less what the paths explain, 20·lg(sи/s₀) for the distance
// and the attenuation over the difference there and back. What is left is
// the roughness, the curvature and the coupling of the part against the
// block's.
//
// Its sign is the gain's: a positive correction means the part takes more
// gain, so the sensitivity is raised; the screens that compare reflector
// areas say the opposite way round.
class PerekhodPageState : public ScreenStateBase
{
public:
    static constexpr std::string_view title = "Поправка на переход от настроечного образца к изделию";

    // The texts of the fields, as the operator left them.
    std::string gainBlockController;
    std::string pathBlockController;
    std::string gainPartController;
    std::string pathPartController;
    std::string attenuationController;

    // The inputs of the last calculation (dB, mm, dB, mm, dB/m) and its
    // results, all in dB.
    double gainBlock = 0;
    double pathBlock = 0;
    double gainPart = 0;
    double pathPart = 0;
    double attenuation = 0;
    double gainDiff = 0;
    double distanceTerm = 0;
    double attenuationTerm = 0;
    double transfer = 0;
    double transferAbs = 0;

    using S = PerekhodPageState;
    static constexpr std::array<ScreenField<S>, 5> fields{{
        {"gainBlock", &S::gainBlockController, &S::gainBlock,
         "Введите усиление для сигнала в настроечном образце V₀ в дБ",
         "Усиление для сигнала в настроечном образце V₀, дБ"},
        {"pathBlock", &S::pathBlockController, &S::pathBlock,
         "Введите расстояние до донной поверхности образца s₀ в мм",
         "Расстояние до донной поверхности образца s₀, мм"},
        {"gainPart", &S::gainPartController, &S::gainPart, "Введите усиление для сигнала в изделии Vи в дБ",
         "Усиление для сигнала в изделии Vи, дБ"},
        {"pathPart", &S::pathPartController, &S::pathPart,
         "Введите расстояние до донной поверхности изделия sи в мм",
         "Расстояние до донной поверхности изделия sи, мм"},
        {"attenuation", &S::attenuationController, &S::attenuation, kAttenuationInstruction,
         kAttenuationRecordLabel},
    }};

    // Reads every field, or none where one cannot be read; each term is
    // rounded as it is shown, and the shown terms make the correction.
    void calculate();

    static std::span<const ScreenLine<S>> lines();
};

} // namespace ekhometron
