import QtQuick
import Ekhometron

// The host window. A plain Window: the menu's first frame needs nothing of
// Qt Quick Controls.
Window {
    id: window

    // Set by main() where Qt Virtual Keyboard is the input method
    // (onscreen_keyboard.h says where).
    property bool inWindowKeyboard: false

    title: "Эхометрон"
    color: Theme.windowColor
    width: 560
    height: 860
    minimumWidth: 320
    minimumHeight: 400
    visible: true

    MyApp {
        onQuitRequested: window.close()
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: keyboard.top
    }

    // Loaded when a field first takes the focus, so start-up pays nothing.
    Loader {
        id: keyboard

        objectName: "keyboardLoader"
        anchors.left: parent.left
        anchors.right: parent.right
        // (qmllint 6.4 does not know the type of Qt.inputMethod; the engine does.)
        y: status === Loader.Ready && Qt.inputMethod.visible ? parent.height - height : parent.height // qmllint disable
        active: false
        // The tapped field shows its caret at once; the keyboard follows.
        asynchronous: true
        source: "components/InWindowKeyboard.qml"
        // The field asked for the keyboard before there was one to show.
        onLoaded: Qt.inputMethod.show() // qmllint disable
    }

    onActiveFocusItemChanged: {
        if (inWindowKeyboard && activeFocusItem instanceof TextInput)
            keyboard.active = true;
    }
}
