#pragma once

#include "screen_calculator.h"
#include "zatukhanie.h"

#include <QtQml/qqmlregistration.h>

namespace ekhometron {

// The attenuation screen: its lines say everything.
class ZatukhanieCalculator : public ekhometron::ScreenCalculator
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ZatukhanieCalculator(QObject* parent = nullptr)
        : ScreenCalculator(std::in_place_type<ZatukhaniePageState>, parent)
    {
    }
};

} // namespace ekhometron
