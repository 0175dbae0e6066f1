import QtQuick

// Material's ink, drawn with plain rectangles: a tint over the face while
// the control is active (pressed or keyboard-focused, and hovered where the
// control says so), and, from a press held for 80 ms, a circle that grows
// out of the pressed point until it covers the face and fades once the press
// ends. Like Material's own it is clipped to the face's bounds, without the
// rounded corners. Nothing of it is made before it is first needed: the
// menu's first frame shows six buttons at rest.
Item {
    id: ripple

    property color color
    property real clipRadius: 0
    property bool pressed: false
    property bool active: false
    // Where the press landed, in the ripple's coordinates.
    property point anchor: Qt.point(width / 2, height / 2)

    readonly property real diameter: Math.sqrt(width * width + height * height)
    property bool needed: false

    clip: clipRadius > 0

    onPressedChanged: needed = true
    onActiveChanged: needed = true

    Loader {
        anchors.fill: parent
        active: ripple.needed
        sourceComponent: ink
    }

    Component {
        id: ink

        Item {
            id: inkItem

            // The circle grows as if pushed at a constant acceleration.
            readonly property int growDuration: Math.round(1000 * Math.sqrt(ripple.diameter / 2 / 1024))
            property Item wave: null
            readonly property bool pressed: ripple.pressed
            readonly property bool active: ripple.active

            function fadeTint() {
                // Material starts each fade afresh, from clear or from full.
                tintFade.stop();
                tintFade.from = active ? 0 : 1;
                tintFade.to = active ? 1 : 0;
                tintFade.duration = active ? 120 : 333;
                tintFade.start();
            }

            function press() {
                if (pressed) {
                    enterDelay.restart();
                } else if (enterDelay.running) {
                    enterDelay.stop();
                } else if (wave) {
                    wave.leave();
                    wave = null;
                }
            }

            onActiveChanged: fadeTint()
            onPressedChanged: press()
            Component.onCompleted: {
                if (active)
                    fadeTint();
                if (pressed)
                    press();
            }

            Timer {
                id: enterDelay

                interval: 80
                onTriggered: inkItem.wave = waveComponent.createObject(inkItem)
            }

            Rectangle {
                id: tint

                // Without a clip radius the tint is the circle around the face.
                readonly property bool round: ripple.clipRadius <= 0
                x: round ? Math.round((ripple.width - ripple.diameter) / 2) : 0
                y: round ? Math.round((ripple.height - ripple.diameter) / 2) : 0
                width: round ? ripple.diameter : ripple.width
                height: round ? ripple.diameter : ripple.height
                radius: round ? ripple.diameter / 2 : ripple.clipRadius
                color: ripple.color
                opacity: 0

                NumberAnimation on opacity {
                    id: tintFade

                    running: false
                }
            }

            Component {
                id: waveComponent

                Rectangle {
                    id: circle

                    property real size: 0
                    // From the pressed point towards the centre as it grows.
                    readonly property real grown: ripple.diameter > 0 ? size / ripple.diameter : 1

                    x: Math.round((ripple.width - size) / 2 + (1 - grown) * (ripple.anchor.x - ripple.width / 2))
                    y: Math.round((ripple.height - size) / 2 + (1 - grown) * (ripple.anchor.y - ripple.height / 2))
                    width: size
                    height: size
                    radius: size / 2
                    color: ripple.color

                    function leave() {
                        growing.stop();
                        leaving.start();
                    }

                    NumberAnimation on size {
                        id: growing

                        from: 0
                        to: ripple.diameter
                        duration: inkItem.growDuration
                    }

                    ParallelAnimation {
                        id: leaving

                        NumberAnimation {
                            target: circle
                            property: "size"
                            to: ripple.diameter
                            duration: 333
                        }
                        NumberAnimation {
                            target: circle
                            property: "opacity"
                            from: 1
                            to: 0
                            duration: 333
                        }
                        onFinished: circle.destroy()
                    }
                }
            }
        }
    }
}
