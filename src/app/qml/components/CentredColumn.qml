import QtQuick

// A column that centres each of its items and keeps it within widthLimit, so
// long texts wrap and buttons never grow wider than the screen's column. A
// column nested in another sets widthLimit to the outer one's width and takes
// the width of its widest item.
Column {
    id: column

    property real widthLimit: width

    function fitChildren() {
        for (let i = 0; i < children.length; ++i) {
            const child = children[i];
            child.x = Qt.binding(() => (column.width - child.width) / 2);
            child.width = Qt.binding(() => Math.min(child.implicitWidth, column.widthLimit));
        }
    }

    onChildrenChanged: fitChildren()
    Component.onCompleted: fitChildren()
}
