import QtQuick
import QtQuick.VirtualKeyboard

// Qt Virtual Keyboard inside our window, for a platform without an on-screen
// keyboard of its own. It follows the input method: up while a field asks for
// it, in the layout the field's hints choose (the number pad for ours), and
// down again when the field loses the focus or its hide key is pressed.
InputPanel {
    objectName: "inWindowKeyboard"
    visible: active

    Accessible.name: "Экранная клавиатура"
}
