import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material as M
import Ekhometron

// A 120-wide outlined numeric field whose text is kept to what its
// allow-pattern admits at the start, on every change.
TextField {
    id: field

    // The instruction that stands above the field; a screen reader reads it
    // as the field's name.
    required property string instruction
    property alias pattern: filter.pattern
    // The last calculation stopped here, the text being no number: the
    // outline says so in Material's red until the text changes.
    readonly property bool error: FieldInput.unreadable

    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
    anchors.alignWhenCentered: false
    width: Theme.fieldWidth
    implicitHeight: Theme.fieldHeight
    topPadding: 0
    bottomPadding: 0
    leftPadding: 12
    rightPadding: 12
    verticalAlignment: TextInput.AlignVCenter
    selectByMouse: true
    persistentSelection: true
    // A numeric keyboard with a decimal separator, on platforms that have one.
    // Qt 6.4's qmllint knows no enum of the Qt namespace, so not this property's type.
    inputMethodHints: Qt.ImhFormattedNumbersOnly | Qt.ImhNoPredictiveText // qmllint disable type
    validator: PatternValidator {
        id: filter
    }

    Accessible.role: Accessible.EditableText
    Accessible.name: instruction

    background: Rectangle {
        implicitWidth: Theme.fieldWidth
        implicitHeight: Theme.fieldHeight
        color: "transparent"
        radius: Theme.fieldRadius
        // Focused, the outline takes the accent colour, 2 px, as Material's
        // TextField draws its focused line; the red of a field that stopped
        // a calculation wins over it, the field having the focus then too.
        border.width: field.activeFocus ? 2 : 1
        border.color: field.error ? field.M.Material.color(M.Material.Red) : field.activeFocus ? field.M.Material.accentColor : Theme.black
    }

    onTextChanged: FieldInput.unreadable = false

    onPressed: event => {
        if (event.button === Qt.RightButton)
            contextMenu.popup();
    }
    onPressAndHold: contextMenu.popup()

    // Escape leaves the field for the screen, the text kept; a second one
    // leaves the screen.
    Keys.onShortcutOverride: event => event.accepted = event.key === Qt.Key_Escape
    Keys.onEscapePressed: field.focus = false
    // The Menu key and Shift+F10: the field's own menu, under the field.
    Keys.onPressed: event => {
        if (event.key === Qt.Key_Menu || (event.key === Qt.Key_F10 && (event.modifiers & Qt.ShiftModifier))) {
            event.accepted = true;
            contextMenu.popup(field, 0, field.height);
        }
    }

    FieldContextMenu {
        id: contextMenu

        objectName: "contextMenu"
        field: field
    }
}
