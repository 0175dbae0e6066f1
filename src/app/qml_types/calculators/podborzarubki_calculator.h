#pragma once

#include "curve_calculator.h"
#include "podborzarubki.h"
#include "utf8.h"

#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace ekhometron {

// The notch-size screen: the equivalent area, the drop-down's choice and the
// angle in; the result line and the table's rows out. The diagnostic lines
// of each walk go to the standard output.
class PodborZarubkiCalculator : public ekhometron::CurveCalculator
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString initialStepText READ initialStepText CONSTANT)
    Q_PROPERTY(QStringList stepLabels READ stepLabels CONSTANT)
    Q_PROPERTY(QString resultLine READ resultLine NOTIFY changed)
    Q_PROPERTY(QStringList widths READ widths NOTIFY changed)
    Q_PROPERTY(QStringList heights READ heights NOTIFY changed)
    // The table for a spreadsheet: a row a line, a tab between the cells.
    Q_PROPERTY(QString spreadsheetTable READ spreadsheetTable NOTIFY changed)

public:
    explicit PodborZarubkiCalculator(QObject* parent = nullptr);

    static QString initialStepText() { return toQString(PodborZarubkiPageState::initialStepText); }
    // The drop-down's entries, in the order of the width steps.
    static QStringList stepLabels();

    QString resultLine() const { return toQString(m_state.resultLineText()); }
    QStringList widths() const { return m_widths; }
    QStringList heights() const { return m_heights; }

    // The numbers with the system locale's decimal separator, which a
    // spreadsheet there reads as numbers; the screen keeps its own digits.
    QString spreadsheetTable() const;

    // The drop-down reports a choice (an entry's index) or none (-1); the
    // screen is not calculated.
    Q_INVOKABLE void selectStep(int index);

private:
    // What "Копировать расчёт" writes.
    RecordLines recordLines() const override { return m_state.recordLines(); }

    void run() override;
    std::vector<FieldTextRef> fieldTexts() override { return ekhometron::fieldTexts(m_state); }
    CurvePoint curvePoint() const override { return m_state.curvePoint(); }

    PodborZarubkiPageState m_state;
    // Kept as lists: the table reads them row by row.
    QStringList m_widths;
    QStringList m_heights;
};

} // namespace ekhometron
