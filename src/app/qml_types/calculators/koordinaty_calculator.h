#pragma once

#include "koordinaty.h"
#include "screen_calculator.h"
#include "utf8.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

namespace ekhometron {

// The reflector-coordinates screen: the probe angle, the wall thickness, the
// sound path and the probe's arrow in; the depth along the beam, the
// reflections, the reflector's depth and surface distances and the skips out.
class KoordinatyCalculator : public ekhometron::ScreenCalculator
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString beamDepthFormula READ beamDepthFormula NOTIFY changed)
    Q_PROPERTY(QString surfaceDistanceFormula READ surfaceDistanceFormula NOTIFY changed)
    Q_PROPERTY(bool reflectionsShown READ reflectionsShown NOTIFY changed)
    Q_PROPERTY(QString reflections READ reflections NOTIFY changed)
    Q_PROPERTY(QString depthResult READ depthResult NOTIFY changed)
    Q_PROPERTY(QString surfaceDistanceResult READ surfaceDistanceResult NOTIFY changed)
    Q_PROPERTY(QString edgeDistanceResult READ edgeDistanceResult NOTIFY changed)
    Q_PROPERTY(QString halfSkipFormula READ halfSkipFormula NOTIFY changed)
    Q_PROPERTY(QString fullSkipFormula READ fullSkipFormula NOTIFY changed)

public:
    using ScreenCalculator::ScreenCalculator;

    QString beamDepthFormula() const { return toQString(m_state.beamDepthFormulaText()); }
    QString surfaceDistanceFormula() const { return toQString(m_state.surfaceDistanceFormulaText()); }
    bool reflectionsShown() const { return m_state.reflectionsShown(); }
    QString reflections() const { return toQString(m_state.reflectionsText()); }
    QString depthResult() const { return toQString(m_state.depthResultText()); }
    QString surfaceDistanceResult() const { return toQString(m_state.surfaceDistanceResultText()); }
    QString edgeDistanceResult() const { return toQString(m_state.edgeDistanceResultText()); }
    QString halfSkipFormula() const { return toQString(m_state.halfSkipFormulaText()); }
    QString fullSkipFormula() const { return toQString(m_state.fullSkipFormulaText()); }

private:
    // What "Копировать расчёт" writes.
    RecordLines recordLines() const override { return m_state.recordLines(); }

    void run() override { m_state.calculate(); }
    std::vector<FieldTextRef> fieldTexts() override { return ekhometron::fieldTexts(m_state); }

    KoordinatyPageState m_state;
};

} // namespace ekhometron
