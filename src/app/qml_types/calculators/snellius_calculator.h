#pragma once

#include "screen_calculator.h"
#include "snellius.h"

#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace ekhometron {

// The Snell's-law screen: its lines, and the velocity table beside them,
// the same on every visit.
class SnelliusCalculator : public ekhometron::ScreenCalculator
{
    Q_OBJECT
    QML_ELEMENT
    // One list of three cell texts per table row, in the table's order.
    Q_PROPERTY(QVariantList velocityRows READ velocityRows CONSTANT)

public:
    explicit SnelliusCalculator(QObject* parent = nullptr)
        : ScreenCalculator(std::in_place_type<SnelliusPageState>, parent)
    {
    }

    static QVariantList velocityRows();
};

} // namespace ekhometron
