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
            // It opens once the menu's background is decoded.
            tryVerify(() => window.visible, 5000);
            // A second window: a field only takes the focus in the active one.
            window.requestActivate();
            tryVerify(() => window.active, 5000);
            return window;
        }

        function stackOf(app) {
            const stack = findChild(app, "stack");
            verify(stack, "the page stack");
            return stack;
        }

        function settle(app) {
            tryVerify(() => !stackOf(app).busy && stackOf(app).currentItem.visible, 5000);
            waitForItemPolished(findChild(stackOf(app).currentItem, "column"));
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
            const button = findChild(stackOf(app).currentItem, "menuButton1");
            const touch = touchEvent(button);
            touch.press(0, button, button.width / 2, button.height / 2).commit();
            touch.release(0, button, button.width / 2, button.height / 2).commit();
            settle(app);
            verify(!loader.active, "nothing loaded before a field has the focus");

            const field = findChild(stackOf(app).currentItem, "angleField");
            mouseClick(field);
            verify(field.activeFocus);
            compare(loader.active, data.inWindowKeyboard);
            if (data.inWindowKeyboard)
                tryCompare(loader, "status", Loader.Ready);
        }
    }
}
