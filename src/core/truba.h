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

// Where a reflector lies in a pipe scanned from its outer surface with the
// beam across the pipe's axis. In the pipe's cross-section the beam is a
// chord of the outer circle: it meets the inner circle where the angle is
// small enough (up to arcsin(1 − 2T/D)) and is reflected back to the outer
// surface there, or misses it and runs to the outer surface on the far side.
// The sound path is walked along those legs, and the reflector's depth is
// taken along the radius and its distance along the outer surface, which the
// flat-plate trigonometry of an angle probe gets wrong by millimetres.
class TrubaPageState : public ScreenStateBase
{
public:
    static constexpr std::string_view title =
        "Координаты отражателя при контроле трубы с наружной поверхности (луч поперёк оси трубы)";

    // The texts of the fields, as the operator left them.
    std::string alphaController;
    std::string diameterController;
    std::string thicknessController;
    std::string pathController;

    // The inputs of the last calculation (°, mm, mm, mm) and its results.
    double alpha = 0;
    double diameter = 0;
    double thickness = 0;
    double path = 0;
    // The largest angle whose beam reaches the inner surface, in degrees.
    double limitAngle = 0;
    // Whether the beam meets the inner surface; its leg is then from the
    // outer surface to the inner, else the chord back to the outer one.
    bool reachesInner = false;
    double legLength = 0;
    // How often the beam was reflected before it reached the reflector, and
    // where that is: the depth from the outer surface along the radius (H)
    // and the distance along the outer surface from the beam's exit point
    // (L). NaN where the beam cannot be followed (an angle of 90° or more, no
    // leg, a path of more than 1000 legs); the count is NaN before the first
    // calculation too.
    double reflections = std::numeric_limits<double>::quiet_NaN();
    double depth = 0;
    double arc = 0;

    using S = TrubaPageState;
    static constexpr std::array<ScreenField<S>, 4> fields{{
        {"alpha", &S::alphaController, &S::alpha, kBeamAngleInstruction, kBeamAngleRecordLabel},
        {"diameter", &S::diameterController, &S::diameter, "Введите наружный диаметр трубы D в мм",
         "Наружный диаметр трубы D, мм"},
        {"thickness", &S::thicknessController, &S::thickness, "Введите толщину стенки T в мм",
         "Толщина стенки T, мм"},
        {"path", &S::pathController, &S::path, kSoundPathInstruction, kSoundPathRecordLabel},
    }};

    // Reads every field or none; then walks the beam from the rounded leg,
    // as the screen shows it.
    void calculate();

    static std::span<const ScreenLine<S>> lines();
};

} // namespace ekhometron
