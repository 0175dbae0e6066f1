#pragma once

#include "screen_calculator.h"
#include "sdefekta.h"

#include <QtQml/qqmlregistration.h>

namespace ekhometron {

// The defect-area screen: its lines say everything.
class SdefektaCalculator : public ekhometron::ScreenCalculator
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit SdefektaCalculator(QObject* parent = nullptr)
        : ScreenCalculator(std::in_place_type<SdefektaPageState>, parent)
    {
    }
};

} // namespace ekhometron
