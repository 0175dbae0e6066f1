#pragma once

#include "screen_fields.h"
#include "screen_lines.h"
#include "screen_texts.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace ekhometron {

// The sensitivity correction when the available block's notch differs from
// the normative one: 20·lg(S₁/S₂) with S₁ = hNorm × bNorm (normative) and
// S₂ = hAvail × bAvail (available), rounded step by step.
class Zamenasop1PageState : public ScreenStateBase
{
public:
    static constexpr std::string_view title =
        "Замена настроечного образца с одной \"зарубкой\" на настроечный образец с другой \"зарубкой\", "
        "без учета глубины залегания \"зарубки\".";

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

    using S = Zamenasop1PageState;
    // The normative notch first on the screen, the available one read first.
    static constexpr std::array<ScreenField<S>, 4> fields{{
        {"hNorm", &S::hNormController, &S::hNorm, "Введите высоту нормативной \"зарубки\" h в мм",
         "Высота нормативной «зарубки» h, мм"},
        {"bNorm", &S::bNormController, &S::bNorm, "Введите ширину нормативной \"зарубки\" b в мм",
         "Ширина нормативной «зарубки» b, мм"},
        {"hAvail", &S::hAvailController, &S::hAvail, kAvailableNotchHeightInstruction,
         "Высота «зарубки» образца h, мм"},
        {"bAvail", &S::bAvailController, &S::bAvail, kAvailableNotchWidthInstruction,
         "Ширина «зарубки» образца b, мм"},
    }};
    static constexpr std::array<std::string_view, 4> readOrder{"hAvail", "bAvail", "hNorm", "bNorm"};

    // Reads the fields, storing each at once; a field that cannot be read
    // ends the calculation and keeps what is stored.
    void calculate();

    static std::span<const ScreenLine<S>> lines();
};

static_assert(readsEveryFieldOnce<Zamenasop1PageState>(), "readOrder must name every field once");

} // namespace ekhometron
