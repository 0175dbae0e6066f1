/*
 * Turns the fixed velocity table into nested lists for QML: each row's three strings become one
 * variant.
 */
#include "snellius_calculator.h"

#include "utf8.h"

#include <QStringList>

namespace ekhometron {

QVariantList SnelliusCalculator::velocityRows()
{
    QVariantList rows;
    for (const VelocityTableRow& row : velocityTable)
        rows.append(QStringList{toQString(row.material), toQString(row.longitudinal), toQString(row.shear)});
    return rows;
}

} // namespace ekhometron
