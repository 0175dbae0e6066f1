#pragma once

#include "readings.h"
#include "screen_calculator.h"
#include "zamenasop2.h"

#include <QtQml/qqmlregistration.h>

namespace ekhometron {

// The available-notch screen: its lines say everything but the point on the
// coefficient curve.
class Zamenasop2Calculator : public ekhometron::ScreenCalculator
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ekhometron::CurveReading curve READ curve NOTIFY changed)

public:
    explicit Zamenasop2Calculator(QObject* parent = nullptr)
        : ScreenCalculator(std::in_place_type<Zamenasop2PageState>, parent)
    {
    }

    CurveReading curve() const { return CurveReading(state<Zamenasop2PageState>().curvePoint()); }
};

} // namespace ekhometron
