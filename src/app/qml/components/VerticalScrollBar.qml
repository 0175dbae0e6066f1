import QtQuick
import QtQuick.Controls
import Ekhometron

// Material's scroll bar along a screen's flickable, where ScrollBar.vertical
// would put it, as wide as the screen's column leaves room for.
ScrollBar {
    id: bar

    required property Flickable flickable
    // Shown at rest too, as a desktop program's bar stands, while the content
    // is taller than the flickable: its handle and track as Material draws
    // them while the content moves. Otherwise the bar shows only while the
    // content moves or the pointer is over it, as Material's does.
    property bool shownAtRest: false
    readonly property bool contentGoesOn: flickable.contentHeight > flickable.height

    parent: flickable
    width: Theme.scrollBarWidth
    policy: shownAtRest && contentGoesOn ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
    // Content that fits has nothing to scroll: no bar, not even for the
    // seconds Material's takes to fade once it stops being shown at rest.
    visible: contentGoesOn
    Component.onCompleted: flickable.ScrollBar.vertical = bar
}
