#pragma once

#include "screen_calculator.h"
#include "snellius.h"
#include "utf8.h"

#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace ekhometron {

// The Snell's-law screen: v₁, v₂ and α₁ in; the substitution and α₂ out.
// The velocity table beside it is the same on every visit.
class SnelliusCalculator : public ekhometron::ScreenCalculator
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString substitution READ substitution NOTIFY changed)
    Q_PROPERTY(QString alpha2Result READ alpha2Result NOTIFY changed)
    // One list of three cell texts per table row, in the table's order.
    Q_PROPERTY(QVariantList velocityRows READ velocityRows CONSTANT)

public:
    using ScreenCalculator::ScreenCalculator;

    QString substitution() const { return toQString(m_state.substitutionText()); }
    QString alpha2Result() const { return toQString(m_state.alpha2ResultText()); }

    static QVariantList velocityRows();

private:
    // What "Копировать расчёт" writes.
    RecordLines recordLines() const override { return m_state.recordLines(); }

    void run() override { m_state.calculate(); }
    std::vector<FieldTextRef> fieldTexts() override { return ekhometron::fieldTexts(m_state); }

    SnelliusPageState m_state;
};

} // namespace ekhometron
