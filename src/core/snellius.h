#pragma once

#include "screen_fields.h"
#include "screen_lines.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace ekhometron {

// The probe angle in a second material by Snell's law:
// sin α₁ / v₁ = sin α₂ / v₂, with v₁ and v₂ the velocities of the same wave
// type in the two materials.
class SnelliusPageState : public ScreenStateBase
{
public:
    // The law the screen calculates by stands as its title.
    static constexpr std::string_view title = "Расчет угла ввода ПЭП производится по закону Снеллиуса ";

    // The texts of the fields, as the operator left them.
    std::string v1Controller;
    std::string v2Controller;
    std::string alpha1Controller;

    // The inputs of the last calculation (m/s, degrees) and its result.
    double v1 = 0;
    double v2 = 0;
    double alpha1 = 0;
    double alpha2 = 0;

    using S = SnelliusPageState;
    static constexpr std::array<ScreenField<S>, 3> fields{{
        {"alpha1", &S::alpha1Controller, &S::alpha1,
         "Введите угол ввода ПЭП в материале № 1 в градусах от 0 до 90.",
         "Угол ввода ПЭП в материале № 1, °"},
        {"v1", &S::v1Controller, &S::v1, "Введите скорость ультразвуковой волны в материале № 1 в м/с",
         "Скорость волны в материале № 1, м/с"},
        {"v2", &S::v2Controller, &S::v2, "Введите скорость ультразвуковой волны в материале № 2 в м/с",
         "Скорость волны в материале № 2, м/с"},
    }};
    // The velocities before the angle, unlike the screen, which asks for the
    // angle first.
    static constexpr std::array<std::string_view, 3> readOrder{"v1", "v2", "alpha1"};

    // Reads the fields, storing each at once; a field that cannot be read
    // ends the calculation and keeps what is stored. Beyond the critical
    // angle, or with v₁ = 0, α₂ is NaN.
    void calculate();

    static std::span<const ScreenLine<S>> lines();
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
