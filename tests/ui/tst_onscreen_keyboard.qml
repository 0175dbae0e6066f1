import QtQuick
import QtTest
import Ekhometron

// The in-window keyboard of the host window: nothing of it is loaded at
// start, and it is loaded by the first field that takes the focus, only
// where main() chose it.
Item {
    id: root

    TestCase {
        name: "OnScreenKeyboard"
        when: windowShown

        function makeWindow(inWindowKeyboard) {
            const component = Qt.createComponent("qrc:/qt/qml/Ekhometron/Main.qml");
            verify(component.status === Component.Ready, component.errorString());
            const window = createTemporaryObject(component, root, { inWindowKeyboard: inWindowKeyboard });
            verify(window);
            // A second window: a field only takes the focus in the active one.
            window.requestActivate();
            tryVerify(() => window.active, 5000);
            return window;
        }

        function settle(app) {
            tryVerify(() => !app.stack.busy && app.stack.currentItem.visible, 5000);
            waitForItemPolished(findChild(app.stack.currentItem, "column"));
        }

        function test_loadedOnFirstFocus_data() {
            return [
                { tag: "chosen", inWindowKeyboard: true },
                { tag: "platform keyboard", inWindowKeyboard: false },
            ];
        }

        function test_loadedOnFirstFocus(data) {
            // Windows brings its own touch keyboard: Qt's is not shipped there.
            if (data.inWindowKeyboard && Qt.platform.os === "windows")
                skip("Qt Virtual Keyboard is not part of the Windows build");
            const window = makeWindow(data.inWindowKeyboard);
            const app = findChild(window.contentItem, "MyApp");
            const loader = findChild(window.contentItem, "keyboardLoader");
            settle(app);

            // Opened by a touch, the screen leaves its fields unfocused.
            const button = findChild(app.stack.currentItem, "menuButton1");
            const touch = touchEvent(button);
            touch.press(0, button, button.width / 2, button.height / 2).commit();
            touch.release(0, button, button.width / 2, button.height / 2).commit();
            settle(app);
            verify(!loader.active, "nothing loaded before a field has the focus");

            const field = findChild(app.stack.currentItem, "angleField");
            mouseClick(field);
            verify(field.activeFocus);
            compare(loader.active, data.inWindowKeyboard);
            if (data.inWindowKeyboard)
                tryCompare(loader, "status", Loader.Ready);
        }
    }
}
