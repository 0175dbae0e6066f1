import QtQuick
import Ekhometron

// Material's ink, drawn without shader effects: a tint over the face while
// the control is active (pressed or hovered, as the face says), and, from a
// press held for 80 ms, a circle that grows
// out of the pressed point until it covers the face and fades once the press
// ends. Both stay within the face's rounded shape (clipRadius), the circle
// cut to it as it is painted: a clip is a plain rectangle to the software
// scene graph. Nothing of it is made before it is first needed: the menu's
// first frame shows its buttons at rest, and a button never pressed or
// hovered never makes it.
Item {
    id: ripple

    property color color
    property real clipRadius: 0
    property bool pressed: false
    property bool active: false
    // Where the press landed, in the ripple's coordinates.
    property real anchorX: width / 2
    property real anchorY: height / 2

    readonly property real diameter: Math.sqrt(width * width + height * height)
    property Item ink: null

    clip: clipRadius > 0

    function needInk() {
        if (!ink)
            ink = inkComponent.createObject(ripple, { owner: ripple });
    }

    onPressedChanged: needInk()
    onActiveChanged: needInk()

    Component {
        id: inkComponent

        Item {
            id: inkItem

            property var owner
            readonly property bool pressed: owner.pressed
            readonly property bool active: owner.active
            // The circle grows as if pushed at a constant acceleration.
            readonly property int growDuration: Math.round(1000 * Math.sqrt(owner.diameter / 2 / 1024))
            // The circle of the press that is still held, if any.
            property var wave: null

            width: owner.width
            height: owner.height

            function fadeTint() {
                // Material starts each fade afresh, from clear or from full.
                tintFade.stop();
                tintFade.from = inkItem.active ? 0 : 1;
                tintFade.to = inkItem.active ? 1 : 0;
                tintFade.duration = inkItem.active ? 120 : 333;
                tintFade.start();
            }

            function press() {
                if (inkItem.pressed) {
                    enterDelay.restart();
                } else if (enterDelay.running) {
                    enterDelay.stop();
                } else if (inkItem.wave) {
                    inkItem.wave.leave();
                    inkItem.wave = null;
                }
            }

            onActiveChanged: fadeTint()
            onPressedChanged: press()
            Component.onCompleted: {
                if (inkItem.active)
                    fadeTint();
                if (inkItem.pressed)
                    press();
            }

            // Material waits 80 ms before a press shows its wave.
            PauseAnimation {
                id: enterDelay

                duration: 80
                onFinished: inkItem.wave = waveComponent.createObject(inkItem, { owner: inkItem.owner, ink: inkItem })
            }

            RoundedBox {
                id: tint

                objectName: "tint"
                // Without a clip radius the tint is the circle around the face.
                readonly property bool round: inkItem.owner.clipRadius <= 0
                readonly property real diameter: inkItem.owner.diameter

                x: tint.round ? Math.round((inkItem.width - tint.diameter) / 2) : 0
                y: tint.round ? Math.round((inkItem.height - tint.diameter) / 2) : 0
                width: tint.round ? tint.diameter : inkItem.width
                height: tint.round ? tint.diameter : inkItem.height
                radius: tint.round ? tint.diameter / 2 : inkItem.owner.clipRadius
                color: inkItem.owner.color
                opacity: 0
            }

            NumberAnimation {
                id: tintFade

                target: tint
                property: "opacity"
            }

            Component {
                id: waveComponent

                InkWave {
                    id: circle

                    objectName: "wave"

                    property var owner
                    property var ink
                    property real size: 0
                    readonly property real fullSize: owner.diameter
                    // From the pressed point towards the centre as it grows.
                    readonly property real grown: fullSize > 0 ? size / fullSize : 1

                    width: owner.width
                    height: owner.height
                    centreX: owner.width / 2 + (1 - grown) * (owner.anchorX - owner.width / 2)
                    centreY: owner.height / 2 + (1 - grown) * (owner.anchorY - owner.height / 2)
                    diameter: size
                    radius: owner.clipRadius
                    color: owner.color

                    function leave() {
                        growing.stop();
                        leaving.start();
                    }

                    NumberAnimation {
                        id: growing

                        target: circle
                        property: "size"
                        from: 0
                        to: circle.fullSize
                        duration: circle.ink.growDuration
                        running: true
                    }

                    ParallelAnimation {
                        id: leaving

                        NumberAnimation {
                            target: circle
                            property: "size"
                            to: circle.fullSize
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
