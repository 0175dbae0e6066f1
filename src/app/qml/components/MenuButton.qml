pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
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

    // The face with the Material key, penumbra and ambient shadows drawn
    // straight beneath it (z below the face), without an offscreen layer:
    // six layered buttons would cost the first frame dearly.
    background: Rectangle {
        radius: Theme.menuButtonRadius
        color: Theme.lightBlue

        BoxShadow {
            z: -1
            source: parent
            offsetY: control.shadow(3, 6)
            blurRadius: control.shadow(5, 6)
            spreadRadius: control.shadow(-1, -3)
            color: Qt.rgba(0, 0, 0, 0.2)
        }
        BoxShadow {
            z: -1
            source: parent
            offsetY: control.shadow(5, 10)
            blurRadius: control.shadow(8, 14)
            spreadRadius: control.shadow(0, 1)
            color: Qt.rgba(0, 0, 0, 0.14)
        }
        BoxShadow {
            z: -1
            source: parent
            offsetY: control.shadow(1, 4)
            blurRadius: control.shadow(14, 18)
            spreadRadius: control.shadow(0, 3)
            color: Qt.rgba(0, 0, 0, 0.12)
        }
        Ripple {
            clipRadius: Theme.menuButtonRadius
            width: parent.width
            height: parent.height
            pressed: control.pressed
            anchor: control
            active: control.down || control.visualFocus
            color: control.Material.rippleColor
        }
    }
}
