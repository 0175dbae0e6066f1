#pragma once

#include "screen_fields.h"
#include "screen_lines.h"
#include "screen_texts.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace ekhometron {

// The sensitivity setting with regard to depth: in the far field a
// flat-bottom reflector's echo grows with its equivalent area and falls with
// the square of the sound path, so the normative reflector S₁ at r₁ and the
// block's S₂ at r₂ differ by 20·lg(S₁/S₂) − 40·lg(r₁/r₂) less the
// attenuation over the extra path there and back, each term rounded as shown.
class UchetGlubinyPageState : public ScreenStateBase
{
public:
    static constexpr std::string_view title =
        "Настройка чувствительности с учетом глубины залегания отражателя";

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

    using S = UchetGlubinyPageState;
    static constexpr std::array<ScreenField<S>, 5> fields{{
        {"equivArea", &S::equivAreaController, &S::equivArea,
         "Введите эквивалентную площадь S₁, заданную НТД, в мм²", "Эквивалентная площадь S₁ по НТД, мм²"},
        {"depthNorm", &S::depthNormController, &S::depthNorm,
         "Введите расстояние по лучу r₁ до контролируемого сечения в мм",
         "Расстояние по лучу r₁ до контролируемого сечения, мм"},
        {"refArea", &S::refAreaController, &S::refArea,
         "Введите эквивалентную площадь S₂ отражателя настроечного образца в мм²",
         "Эквивалентная площадь S₂ отражателя образца, мм²"},
        {"depthRef", &S::depthRefController, &S::depthRef,
         "Введите расстояние по лучу r₂ до отражателя настроечного образца в мм",
         "Расстояние по лучу r₂ до отражателя образца, мм"},
        {"attenuation", &S::attenuationController, &S::attenuation, kAttenuationInstruction,
         kAttenuationRecordLabel},
    }};

    // Reads the fields, storing each at once; a field that cannot be read
    // ends the calculation and keeps what is stored.
    void calculate();

    static std::span<const ScreenLine<S>> lines();
};

} // namespace ekhometron
