import QtQuick
import Ekhometron

// The face of every raised button, the menu's and the calculators': Material's
// raised button in our light blue, its elevation shadow beneath and its ink
// over it. The ink shows while the button is down, under the pointer or
// focused from the keyboard; a disabled face is Material's grey, without
// shadow or ink. It is plain Qt Quick, so that the menu's buttons are drawn
// before Qt Quick Controls have loaded, and its colours are Theme's, so that
// both kinds of button look alike in every state.
Rectangle {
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
    // Material's elevation, or the shadow's three layers in its place.
    property alias elevation: shadow.elevation
    property alias shadowLayers: shadow.layers

    color: enabled ? Theme.lightBlue : Theme.buttonDisabledColor

    Shadow {
        id: shadow

        objectName: "shadow"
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
        active: face.enabled && (face.down || face.visualFocus || face.hovered)
        color: Theme.ink
    }
}
