pragma ComponentBehavior: Bound

import QtQuick
import Ekhometron

// A main-menu button: light blue with a blue label in every state (the menu
// never disables one; disabled, it would grey as every button does), padding
// and corner radius 25, elevation 5 that rises to 10 while pressed over 200 ms.
// Its label's trailing blanks count towards its natural width, so the long
// labels make the button as wide as the column allows.
//
// It is made of plain Qt Quick items, so that the menu's first frame does not
// wait for Qt Quick Controls to load, and it behaves as the calculators'
// buttons: pressed by a click, a tap, Space, Return or Enter and by a screen
// reader; focused by a press or by Tab, and showing the focus only when it
// came from the keyboard; a press that turns into a drag of the menu is no
// click. Its face is theirs, so it answers the pointer, a press, the
// keyboard's focus and being disabled as they do. What a click opens, and
// which key presses it, are the menu's to say.
Item {
    id: control

    property string text

    signal clicked

    readonly property font font: MaterialFont.button
    readonly property int padding: Theme.menuButtonPadding
    readonly property int leftPadding: padding
    readonly property int rightPadding: padding
    readonly property int topPadding: padding
    readonly property int bottomPadding: padding
    readonly property alias contentItem: label
    readonly property alias background: face

    // Held by the pointer (while over the button) or by a key that presses it.
    readonly property bool pressed: pointer.containsPress || ButtonKeys.held
    readonly property bool down: pressed
    readonly property bool hovered: pointer.containsMouse
    readonly property bool visualFocus: KeyboardFocus.shown

    implicitWidth: labelMetrics.advanceWidth + leftPadding + rightPadding
    implicitHeight: label.implicitHeight + topPadding + bottomPadding
    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
    anchors.alignWhenCentered: false
    width: Math.min(implicitWidth, parent ? parent.width : implicitWidth)
    activeFocusOnTab: true

    property real elevation: down ? Theme.menuButtonPressedElevation : Theme.menuButtonElevation
    Behavior on elevation {
        NumberAnimation {
            duration: Theme.stateAnimationDuration
        }
    }

    Accessible.role: Accessible.Button
    Accessible.name: text

    // A screen reader's press action presses the button.
    Accessible.onPressAction: {
        if (enabled)
            clicked();
    }
    ButtonKeys.onActivated: clicked()

    TextMetrics {
        id: labelMetrics

        font: control.font
        text: control.text
    }

    // The face, with Material's shadow beneath it and the ink over it.
    ButtonFace {
        id: face

        width: control.width
        height: control.height
        radius: Theme.menuButtonRadius
        pressed: control.pressed
        down: control.down
        hovered: control.hovered
        visualFocus: control.visualFocus
        pressX: pointer.pressX
        pressY: pointer.pressY
        elevation: control.elevation
    }

    Text {
        id: label

        x: control.leftPadding
        y: control.topPadding
        width: control.width - control.leftPadding - control.rightPadding
        height: control.height - control.topPadding - control.bottomPadding
        text: control.text
        font: control.font
        // Material's label on a disabled button: its hint text colour.
        color: control.enabled ? Theme.blue : Theme.disabledTextColor
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        Accessible.ignored: true
    }

    MouseArea {
        id: pointer

        property real pressX: width / 2
        property real pressY: height / 2

        anchors.fill: parent
        // The pointer's hover, where the platform shows it, as Qt Quick
        // Controls take it.
        hoverEnabled: Application.styleHints.useHoverEffects
        onPressed: mouse => {
            pressX = mouse.x;
            pressY = mouse.y;
            control.forceActiveFocus(Qt.MouseFocusReason);
        }
        onClicked: control.clicked()
    }
}
