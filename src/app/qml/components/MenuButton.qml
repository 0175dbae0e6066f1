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
// keyboard's focus and being disabled as they do.
Item {
    id: control

    // The location this button opens, and the key that presses it while the
    // menu is shown.
    required property string location
    property string key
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

    // Held by the pointer (while over the button) or by Space.
    readonly property bool pressed: pointer.containsPress || spaceHeld
    readonly property bool down: pressed
    readonly property bool hovered: pointer.containsMouse
    readonly property bool visualFocus: KeyboardFocus.shown
    property bool spaceHeld: false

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

    onClicked: Router.navigateTo(location)
    // A screen reader's press action presses the button.
    Accessible.onPressAction: {
        if (enabled)
            clicked();
    }
    // One press for one stroke of the key: a held key would press again
    // whatever screen the first press led to.
    Keys.onReturnPressed: event => pressByKey(event)
    Keys.onEnterPressed: event => pressByKey(event)
    function pressByKey(event: KeyEvent) {
        if (!event.isAutoRepeat)
            clicked();
    }
    Keys.onPressed: event => {
        if (event.key === Qt.Key_Space && !event.isAutoRepeat) {
            spaceHeld = true;
            event.accepted = true;
        }
    }
    Keys.onReleased: event => {
        if (event.key === Qt.Key_Space && !event.isAutoRepeat && spaceHeld) {
            spaceHeld = false;
            event.accepted = true;
            clicked();
        }
    }
    onActiveFocusChanged: {
        if (!activeFocus)
            spaceHeld = false;
    }

    Shortcut {
        sequence: control.key
        enabled: control.key.length > 0 && control.visible && control.enabled
        onActivated: control.clicked()
    }

    TextMetrics {
        id: labelMetrics

        font: control.font
        text: control.text
    }

    // Where the shadow stands between elevation 5 (0) and 10 (1).
    readonly property real shadowLevel: (elevation - Theme.menuButtonElevation)
                                        / (Theme.menuButtonPressedElevation - Theme.menuButtonElevation)
    function shadow(low: real, high: real): int {
        return Math.round(low + (high - low) * shadowLevel);
    }

    // The face, with Material's key, penumbra and ambient shadows as one
    // computed picture beneath it and the ink over it.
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
        shadowLayers: [[control.shadow(3, 6), control.shadow(5, 6), control.shadow(-1, -3)],
            [control.shadow(5, 10), control.shadow(8, 14), control.shadow(0, 1)],
            [control.shadow(1, 4), control.shadow(14, 18), control.shadow(0, 3)]]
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
