#pragma once

#include "record.h"
#include "screen_fields.h"

#include <array>
#include <string>
#include <string_view>

namespace ekhometron {

// The probe angle in a second material by Snell's law:
// sin α₁ / v₁ = sin α₂ / v₂, with v₁ and v₂ the velocities of the same wave
// type in the two materials.
class SnelliusPageState
{
public:
    // The texts of the fields, as the operator left them.
    std::string v1Controller;
    std::string v2Controller;
    std::string alpha1Controller;

    // The inputs of the last calculation (m/s, degrees) and its result.
    double v1 = 0;
    double v2 = 0;
    double alpha1 = 0;
    double alpha2 = 0;

    // The screen's fields, in the order the calculation reads them.
    static constexpr std::array<ScreenField<SnelliusPageState>, 3> fields{{
        {"v1", &SnelliusPageState::v1Controller, &SnelliusPageState::v1},
        {"v2", &SnelliusPageState::v2Controller, &SnelliusPageState::v2},
        {"alpha1", &SnelliusPageState::alpha1Controller, &SnelliusPageState::alpha1},
    }};

    // Reads the fields, storing each at once; a field that cannot be read
    // ends the calculation and keeps what is stored. Beyond the critical
    // angle, or with v₁ = 0, α₂ is NaN.
    void calculate();

    std::string substitutionText() const;
    std::string alpha2ResultText() const;

    // The record of the last calculation (records.cpp).
    [[nodiscard]] RecordLines recordLines() const;
};

// One row of the reference table of sound velocities, in m/s.
struct VelocityTableRow
{
    std::string_view material;
    std::string_view longitudinal;
    std::string_view shear;
};

// The reference table shown under the calculator, in its printed order.
// Ranges are written with three full stops; mercury carries no shear wave.
inline constexpr std::array<VelocityTableRow, 17> velocityTable = {{
    {"Алюминий", "6360", "3130"},
    {"Бериллий", "12800", "8600"},
    {"Бронза", "3500...3800", "2300...2500"},
    {"Вольфрам", "5320", "2770"},
    {"Дюралюмин", "6200...6400", "3000...3200"},
    {"Железо", "5920", "3230"},
    {"Латунь", "4300...4700", "3100...3500"},
    {"Магний", "5740", "3100"},
    {"Медь", "4720", "2400"},
    {"Никель", "5700", "3000"},
    {"Олово", "3320", "1650"},
    {"Ртуть", "1450", "-"},
    {"Свинец", "2160", "870"},
    {"Серебро", "3650", "1650"},
    {"Сталь углеродистая", "5900...5940", "3220...3250"},
    {"Сталь аустенитная", "5770...6140", "3200...3310"},
    {"Титановые сплавы", "6050...6300", "3100...3300"},
}};

} // namespace ekhometron
