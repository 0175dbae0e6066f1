import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material as M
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

    // Material's handle (its ScrollBar.qml in Qt 6.4.2: the colour of each
    // state, 13 px wide under a pointer and 4 for touch, unseen until the
    // bar shows, which Material's own states and fades do), with its ends on
    // whole pixels. The bar lays the handle out at fractions of a pixel,
    // which the software scene graph rounds outwards and the hardware one
    // by the pixels' centres: a row apart at either end, as soon as the
    // handle stands still for long enough to be seen. tst_material_copies
    // holds it to Material's.
    contentItem: Item {
        implicitWidth: bar.interactive ? 13 : 4
        implicitHeight: bar.interactive ? 13 : 4
        opacity: 0

        Rectangle {
            objectName: "scrollBarHandle"
            y: Math.round(parent.y) - parent.y
            width: parent.width
            height: Math.round(parent.y + parent.height) - Math.round(parent.y)
            color: bar.pressed ? bar.M.Material.scrollBarPressedColor : bar.interactive && bar.hovered ? bar.M.Material.scrollBarHoveredColor : bar.M.Material.scrollBarColor
        }
    }
}
