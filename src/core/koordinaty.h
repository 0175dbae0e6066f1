#pragma once

#include "screen_fields.h"
#include "screen_lines.h"
#include "screen_texts.h"

#include <array>
#include <limits>
#include <span>
#include <string>
#include <string_view>

namespace ekhometron {

// Where a reflector lies when an angle probe finds it at the sound path r:
// its depth along the beam as if the part had no lower surface (h), folded
// back into the wall of thickness T by the beam's reflections (H), and its
// distance along the surface from the beam's exit point (L) and from the
// probe's front face (L − n); beside them the half skip and the skip.
class KoordinatyPageState : public ScreenStateBase
{
public:
    static constexpr std::string_view title = "Координаты отражателя при контроле наклонным ПЭП";

    // The texts of the fields, as the operator left them.
    std::string alphaController;
    std::string thicknessController;
    std::string pathController;
    std::string arrowController;

    // The inputs of the last calculation and its results.
    double alpha = 0;
    double thickness = 0;
    double path = 0;
    double arrow = 0;
    double beamDepth = 0;
    double surfaceDistance = 0;
    // How often the beam was reflected on its way (0 for the direct beam,
    // and for a reflector on the surface it reaches first); NaN where the
    // wall cannot fold the beam (no thickness) and before the first
    // calculation. From an angle of 90° up every result is NaN.
    double reflections = std::numeric_limits<double>::quiet_NaN();
    double depth = 0;
    double edgeDistance = 0;
    double halfSkip = 0;
    double fullSkip = 0;

    using S = KoordinatyPageState;
    static constexpr std::array<ScreenField<S>, 4> fields{{
        {"alpha", &S::alphaController, &S::alpha, kBeamAngleInstruction, kBeamAngleRecordLabel},
        {"thickness", &S::thicknessController, &S::thickness, "Введите толщину сварного соединения T в мм",
         "Толщина сварного соединения T, мм"},
        {"path", &S::pathController, &S::path, kSoundPathInstruction, kSoundPathRecordLabel},
        {"arrow", &S::arrowController, &S::arrow, "Введите стрелу ПЭП n в мм", "Стрела ПЭП n, мм"},
    }};

    // Reads the fields, storing each at once; a field that cannot be read
    // ends the calculation and keeps what is stored.
    void calculate();

    static std::span<const ScreenLine<S>> lines();
};

} // namespace ekhometron
