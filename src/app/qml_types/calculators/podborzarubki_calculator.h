#pragma once

#include "podborzarubki.h"
#include "readings.h"
#include "screen_calculator.h"
#include "utf8.h"

#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace ekhometron {

// The notch-size screen: its lines, and beside them what the page draws
// itself: the drop-down of width steps, the table of pairs and the curve.
// The diagnostic lines of each walk go to the standard output.
class PodborZarubkiCalculator : public ekhometron::ScreenCalculator
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString initialStepText READ initialStepText CONSTANT)
    Q_PROPERTY(QStringList stepLabels READ stepLabels CONSTANT)
    Q_PROPERTY(QStringList widths READ widths NOTIFY changed)
    Q_PROPERTY(QStringList heights READ heights NOTIFY changed)
    // The table for a spreadsheet: a row a line, a tab between the cells.
    Q_PROPERTY(QString spreadsheetTable READ spreadsheetTable NOTIFY changed)
    Q_PROPERTY(ekhometron::CurveReading curve READ curve NOTIFY changed)

public:
    explicit PodborZarubkiCalculator(QObject* parent = nullptr);

    static QString initialStepText() { return toQString(PodborZarubkiPageState::initialStepText); }
    // The drop-down's entries, in the order of the width steps.
    static QStringList stepLabels();

    QStringList widths() const { return toQStringList(state<PodborZarubkiPageState>().widthTexts()); }
    QStringList heights() const { return toQStringList(state<PodborZarubkiPageState>().heightTexts()); }

    // The numbers with the system locale's decimal separator, which a
    // spreadsheet there reads as numbers; the screen keeps its own digits.
    QString spreadsheetTable() const;

    CurveReading curve() const { return CurveReading(state<PodborZarubkiPageState>().curvePoint()); }

    // The drop-down reports a choice (an entry's index) or none (-1); the
    // screen is not calculated.
    Q_INVOKABLE void selectStep(int index);
};

} // namespace ekhometron
