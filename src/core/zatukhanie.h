#pragma once

#include "screen_fields.h"
#include "screen_lines.h"
#include "screen_texts.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace ekhometron {

// The attenuation of a part with parallel surfaces, from the gains that bring
// its n-th and m-th back-wall echoes to one reference level: in the far field
// a back-wall echo falls as the inverse of its path, 20·lg(m/n) of the gain
// difference, and what is left was lost over the 2·T·(m − n) of extra path.
class ZatukhaniePageState : public ScreenStateBase
{
public:
    static constexpr std::string_view title = "Коэффициент затухания ультразвука по серии донных сигналов";

    // The texts of the fields, as the operator left them.
    std::string thicknessController;
    std::string firstEchoController;
    std::string secondEchoController;
    std::string gainFirstController;
    std::string gainSecondController;

    // The inputs of the last calculation (mm, the echoes' numbers, dB) and
    // its results (dB, dB/m).
    double thickness = 0;
    double firstEcho = 0;
    double secondEcho = 0;
    double gainFirst = 0;
    double gainSecond = 0;
    double distanceTerm = 0;
    double attenuation = 0;

    using S = ZatukhaniePageState;
    static constexpr std::array<ScreenField<S>, 5> fields{{
        {"thickness", &S::thicknessController, &S::thickness, "Введите толщину изделия T в мм",
         kPartThicknessRecordLabel},
        {"firstEcho", &S::firstEchoController, &S::firstEcho, "Введите номер первого донного сигнала n",
         "Номер первого донного сигнала n"},
        {"secondEcho", &S::secondEchoController, &S::secondEcho, "Введите номер второго донного сигнала m",
         "Номер второго донного сигнала m"},
        {"gainFirst", &S::gainFirstController, &S::gainFirst,
         "Введите усиление для n-го донного сигнала Vn в дБ", "Усиление для n-го донного сигнала Vn, дБ"},
        {"gainSecond", &S::gainSecondController, &S::gainSecond,
         "Введите усиление для m-го донного сигнала Vm в дБ", "Усиление для m-го донного сигнала Vm, дБ"},
    }};

    // Reads every field, or none where one cannot be read; the attenuation
    // is made of the distance term as shown. One echo counted twice (n = m)
    // leaves no path to lose anything over: 0/0, NaN.
    void calculate();

    static std::span<const ScreenLine<S>> lines();
};

} // namespace ekhometron
