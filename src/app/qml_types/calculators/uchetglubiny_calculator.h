#pragma once

#include "screen_calculator.h"
#include "uchetglubiny.h"

#include <QtQml/qqmlregistration.h>

namespace ekhometron {

// The sensitivity-with-depth screen: its lines say everything.
class UchetGlubinyCalculator : public ekhometron::ScreenCalculator
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit UchetGlubinyCalculator(QObject* parent = nullptr)
        : ScreenCalculator(std::in_place_type<UchetGlubinyPageState>, parent)
    {
    }
};

} // namespace ekhometron
