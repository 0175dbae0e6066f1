import QtQuick

// Empty space of a fixed height between two items of a column.
Item {
    property int size: 10

    implicitWidth: 1
    implicitHeight: size
    width: implicitWidth
    height: implicitHeight
}
