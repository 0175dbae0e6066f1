#pragma once

#include "blizhnyayazona.h"
#include "screen_calculator.h"

#include <QtQml/qqmlregistration.h>

namespace ekhometron {

// The near-field screen: its lines say everything.
class BlizhnyayaZonaCalculator : public ekhometron::ScreenCalculator
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit BlizhnyayaZonaCalculator(QObject* parent = nullptr)
        : ScreenCalculator(std::in_place_type<BlizhnyayaZonaPageState>, parent)
    {
    }
};

} // namespace ekhometron
