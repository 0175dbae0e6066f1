import QtQuick
import Ekhometron

// Empty space of a fixed height between two items of a column.
Item {
    property int size: Theme.itemGap

    width: 1
    height: size
}
