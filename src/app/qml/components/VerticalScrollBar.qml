import QtQuick
import QtQuick.Controls
import Ekhometron

// Material's scroll bar along a screen's flickable, where ScrollBar.vertical
// would put it, as wide as the screen's column leaves room for.
ScrollBar {
    id: bar

    required property Flickable flickable

    parent: flickable
    width: Theme.scrollBarWidth
    Component.onCompleted: flickable.ScrollBar.vertical = bar
}
