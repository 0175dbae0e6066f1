#pragma once

#include "screen_calculator.h"
#include "sdefekta.h"
#include "utf8.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

namespace ekhometron {

// The defect-area screen: the testing sensitivity and the decibel difference
// in; the substitution and the defect's area out.
class SdefektaCalculator : public ekhometron::ScreenCalculator
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString substitution READ substitution NOTIFY changed)
    Q_PROPERTY(QString detectedAreaResult READ detectedAreaResult NOTIFY changed)

public:
    using ScreenCalculator::ScreenCalculator;

    QString substitution() const { return toQString(m_state.substitutionText()); }
    QString detectedAreaResult() const { return toQString(m_state.detectedAreaResultText()); }

private:
    // What "Копировать расчёт" writes.
    RecordLines recordLines() const override { return m_state.recordLines(); }

    void run() override { m_state.calculate(); }
    std::vector<FieldTextRef> fieldTexts() override { return ekhometron::fieldTexts(m_state); }

    SdefektaPageState m_state;
};

} // namespace ekhometron
