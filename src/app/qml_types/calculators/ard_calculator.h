#pragma once

#include "ard.h"
#include "screen_calculator.h"

#include <QtQml/qqmlregistration.h>

namespace ekhometron {

// The screen of the sensitivity set on the back-wall echo: its lines say
// everything.
class ArdCalculator : public ekhometron::ScreenCalculator
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ArdCalculator(QObject* parent = nullptr)
        : ScreenCalculator(std::in_place_type<ArdPageState>, parent)
    {
    }
};

} // namespace ekhometron
