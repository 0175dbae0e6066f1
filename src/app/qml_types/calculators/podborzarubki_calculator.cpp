#include "podborzarubki_calculator.h"

#include <QLocale>

#include <cstddef>
#include <iostream>
#include <optional>

namespace ekhometron {

PodborZarubkiCalculator::PodborZarubkiCalculator(QObject* parent)
    : CurveCalculator(parent)
    , m_state(std::cout)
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
    if (index >= 0 && index < static_cast<int>(shagiLabels.size()))
        m_state.selectStep(shagiLabels[static_cast<std::size_t>(index)]);
    else
        m_state.selectStep(std::nullopt);
}

QString PodborZarubkiCalculator::spreadsheetTable() const
{
    return toQString(joinRecord(m_state.tableRows(toStdString(QLocale::system().decimalPoint()))));
}

void PodborZarubkiCalculator::run()
{
    m_state.calculate();
    m_widths = toQStringList(m_state.widthTexts());
    m_heights = toQStringList(m_state.heightTexts());
}

} // namespace ekhometron
