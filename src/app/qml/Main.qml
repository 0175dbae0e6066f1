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
    // Opened by MyApp once the menu can be drawn whole.
    visible: false

    MyApp {
        id: app

        onReadyChanged: window.showWhenReady()
        Component.onCompleted: window.showWhenReady()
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
        y: status === Loader.Ready && InputMethod.visible ? parent.height - height : parent.height
        active: false
        // The tapped field shows its caret at once; the keyboard follows.
        asynchronous: true
        source: "components/InWindowKeyboard.qml"
        // The field asked for the keyboard before there was one to show.
        onLoaded: InputMethod.show()
    }

    function showWhenReady() {
        if (app.ready)
            window.visible = true;
    }

    onActiveFocusItemChanged: {
        if (inWindowKeyboard && activeFocusItem instanceof TextInput)
            keyboard.active = true;
    }
}
