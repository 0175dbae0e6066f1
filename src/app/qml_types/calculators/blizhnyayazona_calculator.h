#pragma once

#include "blizhnyayazona.h"
#include "screen_calculator.h"
#include "utf8.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

namespace ekhometron {

// The near-field screen: the element's diameter, the frequency and the
// velocity in; the wavelength, the near field and the two half-angles out.
class BlizhnyayaZonaCalculator : public ekhometron::ScreenCalculator
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString wavelengthFormula READ wavelengthFormula NOTIFY changed)
    Q_PROPERTY(QString nearFieldFormula READ nearFieldFormula NOTIFY changed)
    Q_PROPERTY(QString nearFieldResult READ nearFieldResult NOTIFY changed)
    Q_PROPERTY(QString halfAngle6Formula READ halfAngle6Formula NOTIFY changed)
    Q_PROPERTY(QString halfAngle6Result READ halfAngle6Result NOTIFY changed)
    Q_PROPERTY(QString halfAngle0Formula READ halfAngle0Formula NOTIFY changed)
    Q_PROPERTY(QString halfAngle0Result READ halfAngle0Result NOTIFY changed)

public:
    using ScreenCalculator::ScreenCalculator;

    QString wavelengthFormula() const { return toQString(m_state.wavelengthFormulaText()); }
    QString nearFieldFormula() const { return toQString(m_state.nearFieldFormulaText()); }
    QString nearFieldResult() const { return toQString(m_state.nearFieldResultText()); }
    QString halfAngle6Formula() const { return toQString(m_state.halfAngle6FormulaText()); }
    QString halfAngle6Result() const { return toQString(m_state.halfAngle6ResultText()); }
    QString halfAngle0Formula() const { return toQString(m_state.halfAngle0FormulaText()); }
    QString halfAngle0Result() const { return toQString(m_state.halfAngle0ResultText()); }

private:
    // What "Копировать расчёт" writes.
    RecordLines recordLines() const override { return m_state.recordLines(); }

    void run() override { m_state.calculate(); }
    std::vector<FieldTextRef> fieldTexts() override { return ekhometron::fieldTexts(m_state); }

    BlizhnyayaZonaPageState m_state;
};

} // namespace ekhometron
