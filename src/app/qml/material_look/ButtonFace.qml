import QtQuick
import Ekhometron

// The face of every raised button, the menu's and the calculators': Material's
// raised button in our light blue, its elevation shadow beneath and its ink
// over it, both within its rounded shape. The ink shows while the button is
// down or under the pointer; the focus from the keyboard is a ring of the
// label's blue just inside the edge, so that it is never taken for the
// pointer's tint. A disabled face is Material's grey, without shadow, ink
// or ring. It is plain Qt Quick, so that the menu's buttons are drawn
// before Qt Quick Controls have loaded, and its colours are Theme's, so that
// both kinds of button look alike in every state. The face, the ring and
// the tint are RoundedBoxes, on the window's device pixels as the shadow is,
// so that at 125 % and 150 % the shadow does not show between their pieces
// or beside their corners.
RoundedBox {
    id: face

    // What the button is doing: held (where the press landed, in the face's
    // coordinates, is where the wave starts), down as the button counts it,
    // under the pointer, focused from the keyboard.
    property bool pressed: false
    property bool down: pressed
    property bool hovered: false
    property bool visualFocus: false
    property real pressX: width / 2
    property real pressY: height / 2
    // Material's elevation.
    property alias elevation: shadow.elevation

    color: enabled ? Theme.lightBlue : Theme.buttonDisabledColor

    ElevationShadow {
        id: shadow

        objectName: "shadow"
        anchors.fill: parent
        z: -1
        visible: face.enabled
        radius: face.radius
    }
    Ripple {
        objectName: "ripple"
        clipRadius: face.radius
        width: face.width
        height: face.height
        pressed: face.pressed
        anchorX: face.pressX
        anchorY: face.pressY
        active: face.enabled && (face.down || face.hovered)
        color: Theme.ink
    }
    RoundedBox {
        objectName: "focusRing"
        anchors.fill: parent
        radius: face.radius
        color: "transparent"
        borderWidth: Theme.focusRingWidth
        borderColor: Theme.blue
        visible: face.enabled && face.visualFocus
    }
}
