#pragma once

#include "record.h"
#include "screen_fields.h"

#include <array>
#include <limits>
#include <string>

namespace ekhometron {

// Where a reflector lies when an angle probe finds it at the sound path r:
// its depth along the beam as if the part had no lower surface (h), folded
// back into the wall of thickness T by the beam's reflections (H), and its
// distance along the surface from the beam's exit point (L) and from the
// probe's front face (L − n); beside them the half skip and the skip.
class KoordinatyPageState
{
public:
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
    // How often the beam was reflected on its way (0 for the direct beam);
    // NaN where the wall cannot fold the beam (no thickness, an angle past
    // 90°) and before the first calculation.
    double reflections = std::numeric_limits<double>::quiet_NaN();
    double depth = 0;
    double edgeDistance = 0;
    double halfSkip = 0;
    double fullSkip = 0;

    // The screen's fields, in the order the calculation reads them.
    static constexpr std::array<ScreenField<KoordinatyPageState>, 4> fields{{
        {"alpha", &KoordinatyPageState::alphaController, &KoordinatyPageState::alpha},
        {"thickness", &KoordinatyPageState::thicknessController, &KoordinatyPageState::thickness},
        {"path", &KoordinatyPageState::pathController, &KoordinatyPageState::path},
        {"arrow", &KoordinatyPageState::arrowController, &KoordinatyPageState::arrow},
    }};

    // Reads the fields, storing each at once; a field that cannot be read
    // ends the calculation and keeps what is stored.
    void calculate();

    std::string beamDepthFormulaText() const;
    std::string surfaceDistanceFormulaText() const;
    // The line of the reflections, only while they are a number.
    bool reflectionsShown() const;
    std::string reflectionsText() const;
    std::string depthResultText() const;
    std::string surfaceDistanceResultText() const;
    std::string edgeDistanceResultText() const;
    std::string halfSkipFormulaText() const;
    std::string fullSkipFormulaText() const;

    // The record of the last calculation.
    [[nodiscard]] RecordLines recordLines() const;
};

} // namespace ekhometron
