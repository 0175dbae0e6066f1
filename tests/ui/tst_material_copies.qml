import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtTest
import Ekhometron

// What is drawn before Qt Quick Controls have loaded (the window behind the
// screens, the face every button shares, the room kept for the scroll bar)
// holds copies of values of Material's light theme, in MaterialCopy
// (src/app/qml/first_frame). They must be the values of the Material this Qt
// runs, or the menu would part from the calculators. (The menu's font is
// held to Material's in the menu's own test.)
Item {
    id: root

    width: 400
    height: 300

    TestCase {
        name: "MaterialCopies"
        when: windowShown

        Component {
            id: calculatorButton

            ColouredButton {
                text: "Рассчитать"
            }
        }
        Component {
            id: stockScrollBar

            ScrollBar {}
        }

        // Each colour in MaterialCopy, by Material's own name: on a
        // calculator's button, or where no colour of ours is set.
        function test_copiesAreMaterialsOwn_data() {
            return [
                { tag: "window colour", name: "backgroundColor", onButton: false },
                { tag: "ink", name: "rippleColor", onButton: true },
                { tag: "disabled face", name: "buttonDisabledColor", onButton: true },
                { tag: "disabled label", name: "hintTextColor", onButton: true },
            ];
        }

        function test_copiesAreMaterialsOwn(data) {
            const button = createTemporaryObject(calculatorButton, root);
            const source = data.onButton ? button : root;
            compare(MaterialCopy[data.name], source.Material[data.name]);
        }

        // The column keeps room for the scroll bar before it has loaded.
        function test_scrollBarWidthIsMaterials() {
            const bar = createTemporaryObject(stockScrollBar, root);
            verify(bar.interactive);
            compare(bar.implicitWidth, MaterialCopy.scrollBarWidth);
        }
    }
}
