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

    // The location this button opens.
    required property string location

    implicitWidth: labelMetrics.advanceWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    topInset: 0
    bottomInset: 0
    leftInset: 0
    rightInset: 0
    padding: Theme.menuButtonPadding
    horizontalPadding: Theme.menuButtonPadding
    font.capitalization: Font.MixedCase

    property real elevation: down ? Theme.menuButtonPressedElevation : Theme.menuButtonElevation
    Behavior on elevation {
        NumberAnimation {
            duration: Theme.stateAnimationDuration
        }
    }

    Accessible.role: Accessible.Button
    Accessible.name: text

    onClicked: Router.navigateTo(location)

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

    background: Rectangle {
        radius: Theme.menuButtonRadius
        color: Theme.lightBlue

        layer.enabled: true
        layer.effect: ElevationEffect {
            elevation: Math.round(control.elevation)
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
