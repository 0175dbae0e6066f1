import QtQuick
import QtQuick.Controls

// Material's scroll bar along a screen's flickable, where ScrollBar.vertical
// would put it.
ScrollBar {
    id: bar

    required property Flickable flickable

    parent: flickable
    Component.onCompleted: flickable.ScrollBar.vertical = bar
}
