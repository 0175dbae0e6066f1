#pragma once

#include "perekhod.h"
#include "screen_calculator.h"

#include <QtQml/qqmlregistration.h>

namespace ekhometron {

// The transfer-correction screen: its lines say everything.
class PerekhodCalculator : public ekhometron::ScreenCalculator
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit PerekhodCalculator(QObject* parent = nullptr)
        : ScreenCalculator(std::in_place_type<PerekhodPageState>, parent)
    {
    }
};

} // namespace ekhometron
