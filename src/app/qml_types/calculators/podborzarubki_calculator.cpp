/*
 * Passes the page's step choice to the screen state by position in shagiLabels, the same array
 * that fills the drop-down, and renders the state's table as one string.
 */
#include "podborzarubki_calculator.h"

#include <QLocale>

#include <cstddef>
#include <iostream>
#include <optional>

namespace ekhometron {

PodborZarubkiCalculator::PodborZarubkiCalculator(QObject* parent)
    : ScreenCalculator(std::in_place_type<PodborZarubkiPageState>, parent, std::cout)
{
}

QStringList PodborZarubkiCalculator::stepLabels()
{
    QStringList labels;
    for (ShagiLabel member : shagiLabels)
        labels.append(toQString(label(member)));
    return labels;
}

void PodborZarubkiCalculator::selectStep(int index)
{
    // The bounds are checked before the cast, since -1 as size_t would index far past the array;
    // -1 or an index past the end clears the choice.
    if (index >= 0 && index < static_cast<int>(shagiLabels.size()))
        state<PodborZarubkiPageState>().selectStep(shagiLabels[static_cast<std::size_t>(index)]);
    else
        state<PodborZarubkiPageState>().selectStep(std::nullopt);
}

QString PodborZarubkiCalculator::spreadsheetTable() const
{
    return toQString(
        joinRecord(state<PodborZarubkiPageState>().tableRows(toStdString(QLocale::system().decimalPoint()))));
}

} // namespace ekhometron
