#pragma once

#include "screen_calculator.h"
#include "zamenasop1.h"

#include <QtQml/qqmlregistration.h>

namespace ekhometron {

// The non-conforming-notch screen: its lines say everything.
class Zamenasop1Calculator : public ekhometron::ScreenCalculator
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit Zamenasop1Calculator(QObject* parent = nullptr)
        : ScreenCalculator(std::in_place_type<Zamenasop1PageState>, parent)
    {
    }
};

} // namespace ekhometron
