pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Ekhometron

// A main-menu button: light blue with a blue label in every state, padding
// and corner radius 25, elevation 5 that rises to 10 while pressed over 200 ms.
// Its label's trailing blanks count towards its natural width, so the long
// labels make the button as wide as the column allows.
Button {
    id: control

    // The location this button opens, and the key that presses it while the
    // menu is shown.
    required property string location
    property string key

    implicitWidth: labelMetrics.advanceWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    topInset: 0
    bottomInset: 0
    leftInset: 0
    rightInset: 0
    padding: Theme.menuButtonPadding
    horizontalPadding: Theme.menuButtonPadding
    font.capitalization: Font.MixedCase
    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
    anchors.alignWhenCentered: false
    width: Math.min(implicitWidth, parent ? parent.width : implicitWidth)

    property real elevation: down ? Theme.menuButtonPressedElevation : Theme.menuButtonElevation
    Behavior on elevation {
        NumberAnimation {
            duration: Theme.stateAnimationDuration
        }
    }

    Accessible.role: Accessible.Button
    Accessible.name: text

    onClicked: Router.navigateTo(location)
    // A screen reader's press action presses the button.
    Accessible.onPressAction: clicked()
    // Space presses a focused button already; Return and Enter too.
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    Shortcut {
        sequence: control.key
        enabled: control.key.length > 0 && control.visible
        onActivated: control.clicked()
    }

    TextMetrics {
        id: labelMetrics

        font: control.font
        text: control.text
    }

    contentItem: Text {
        text: control.text
        font: control.font
        color: Theme.blue
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        Accessible.ignored: true
    }

    // Where the shadow stands between elevation 5 (0) and 10 (1).
    readonly property real shadowLevel: (elevation - Theme.menuButtonElevation)
                                        / (Theme.menuButtonPressedElevation - Theme.menuButtonElevation)
    function shadow(low: real, high: real): int {
        return Math.round(low + (high - low) * shadowLevel);
    }

    // The face, with Material's key, penumbra and ambient shadows as one
    // computed picture beneath it and the ink over it.
    background: Rectangle {
        radius: Theme.menuButtonRadius
        color: Theme.lightBlue

        Shadow {
            objectName: "shadow"
            radius: Theme.menuButtonRadius
            layers: [[control.shadow(3, 6), control.shadow(5, 6), control.shadow(-1, -3)],
                [control.shadow(5, 10), control.shadow(8, 14), control.shadow(0, 1)],
                [control.shadow(1, 4), control.shadow(14, 18), control.shadow(0, 3)]]
        }
        Ripple {
            objectName: "ripple"
            clipRadius: Theme.menuButtonRadius
            width: parent.width
            height: parent.height
            pressed: control.pressed
            anchorX: control.pressX
            anchorY: control.pressY
            active: control.down || control.visualFocus
            color: control.Material.rippleColor
        }
    }
}
