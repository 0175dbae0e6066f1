#pragma once

#include "ekvivalentarea.h"
#include "readings.h"
#include "screen_calculator.h"

#include <QtQml/qqmlregistration.h>

namespace ekhometron {

// The equivalent-area screen: its lines say everything but the point on the
// coefficient curve.
class EkvivalentareaCalculator : public ekhometron::ScreenCalculator
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ekhometron::CurveReading curve READ curve NOTIFY changed)

public:
    explicit EkvivalentareaCalculator(QObject* parent = nullptr)
        : ScreenCalculator(std::in_place_type<EkvivalentareaPageState>, parent)
    {
    }

    CurveReading curve() const { return CurveReading(state<EkvivalentareaPageState>().curvePoint()); }
};

} // namespace ekhometron
