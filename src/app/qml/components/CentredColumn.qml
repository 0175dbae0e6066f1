import QtQuick

// A column that centres each of its items and keeps it within its width, so
// long texts wrap and buttons never grow wider than the column.
Column {
    id: column

    function fitChildren() {
        for (let i = 0; i < children.length; ++i) {
            const child = children[i];
            child.x = Qt.binding(() => (column.width - child.width) / 2);
            child.width = Qt.binding(() => Math.min(child.implicitWidth, column.width));
        }
    }

    onChildrenChanged: fitChildren()
    Component.onCompleted: fitChildren()
}
