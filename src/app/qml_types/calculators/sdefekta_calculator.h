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
    Q_PROPERTY(QString areaText READ areaText WRITE setAreaText)
    Q_PROPERTY(QString differenceText READ differenceText WRITE setDifferenceText)
    Q_PROPERTY(QString substitution READ substitution NOTIFY changed)
    Q_PROPERTY(QString detectedAreaResult READ detectedAreaResult NOTIFY changed)

public:
    using ScreenCalculator::ScreenCalculator;

    QString areaText() const { return toQString(m_state.areaController); }
    QString differenceText() const { return toQString(m_state.differenceController); }
    void setAreaText(const QString& text) { m_state.areaController = toStdString(text); }
    void setDifferenceText(const QString& text) { m_state.differenceController = toStdString(text); }

    QString substitution() const { return toQString(m_state.substitutionText()); }
    QString detectedAreaResult() const { return toQString(m_state.detectedAreaResultText()); }

private:
    // What "Копировать расчёт" writes.
    RecordLines recordLines() const override { return m_state.recordLines(); }

    void run() override { m_state.calculate(); }

    SdefektaPageState m_state;
};

} // namespace ekhometron
