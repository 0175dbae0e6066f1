#pragma once

#include "screen_calculator.h"
#include "truba.h"

#include <QtQml/qqmlregistration.h>

namespace ekhometron {

// The pipe screen: its lines say everything.
class TrubaCalculator : public ekhometron::ScreenCalculator
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit TrubaCalculator(QObject* parent = nullptr)
        : ScreenCalculator(std::in_place_type<TrubaPageState>, parent)
    {
    }
};

} // namespace ekhometron
