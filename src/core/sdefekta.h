#pragma once

#include "record.h"
#include "screen_fields.h"

#include <array>
#include <string>

namespace ekhometron {

// The equivalent area of a detected defect from the testing sensitivity S and
// the signed decibel difference dA between the sought and the detected
// defect: S × 10^(dA/20).
class SdefektaPageState
{
public:
    // The texts of the fields, as the operator left them.
    std::string areaController;
    std::string differenceController;

    // The inputs of the last calculation and its result.
    double area = 0;
    double difference = 0;
    double detectedArea = 0;

    // The screen's fields, in the order the calculation reads them.
    static constexpr std::array<ScreenField<SdefektaPageState>, 2> fields{{
        {"area", &SdefektaPageState::areaController, &SdefektaPageState::area},
        {"difference", &SdefektaPageState::differenceController, &SdefektaPageState::difference},
    }};

    // Reads the fields, storing each at once; a field that cannot be read
    // ends the calculation and keeps what is stored.
    void calculate();

    std::string substitutionText() const;
    std::string detectedAreaResultText() const;

    // The record of the last calculation (records.cpp).
    [[nodiscard]] RecordLines recordLines() const;
};

} // namespace ekhometron
