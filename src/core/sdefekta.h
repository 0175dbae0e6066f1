#pragma once

#include "screen_fields.h"
#include "screen_lines.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace ekhometron {

// The equivalent area of a detected defect from the testing sensitivity S and
// the signed decibel difference dA between the sought and the detected
// defect: S × 10^(dA/20).
class SdefektaPageState : public ScreenStateBase
{
public:
    // The blanks after it are the screen's; the record drops them.
    static constexpr std::string_view title =
        "Расчёт эквивалентной площади дефекта, выраженной в децибелах.     ";

    // The texts of the fields, as the operator left them.
    std::string areaController;
    std::string differenceController;

    // The inputs of the last calculation and its result.
    double area = 0;
    double difference = 0;
    double detectedArea = 0;

    using S = SdefektaPageState;
    static constexpr std::array<ScreenField<S>, 2> fields{{
        {"area", &S::areaController, &S::area,
         "Введите эквивалентную площадь искомого дефекта (чувствительность контроля) в мм²",
         "Эквивалентная площадь искомого дефекта S, мм²"},
        // Signed: a defect that echoes weaker than the sought one is smaller.
        {"difference", &S::differenceController, &S::difference,
         "Введите разницу в децибелах между искомым и обнаруженным дефектом", "Разница dA, дБ",
         FieldPattern::signedDecimal},
    }};

    // Reads the fields, storing each at once; a field that cannot be read
    // ends the calculation and keeps what is stored.
    void calculate();

    static std::span<const ScreenLine<S>> lines();
};

} // namespace ekhometron
