#pragma once

#include "koordinaty.h"
#include "screen_calculator.h"

#include <QtQml/qqmlregistration.h>

namespace ekhometron {

// The reflector-coordinates screen: its lines say everything.
class KoordinatyCalculator : public ekhometron::ScreenCalculator
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit KoordinatyCalculator(QObject* parent = nullptr)
        : ScreenCalculator(std::in_place_type<KoordinatyPageState>, parent)
    {
    }
};

} // namespace ekhometron
