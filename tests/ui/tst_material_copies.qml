import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtTest
import Ekhometron

// What is drawn before Qt Quick Controls have loaded (the window behind the
// screens, the face every button shares) holds copies of values of
// Material's light theme. They must be the values of the Material this Qt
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

        // Each copy in Theme, and the Material value it stands for: on a
        // calculator's button, or where no colour of ours is set.
        function test_copiesAreMaterialsOwn_data() {
            return [
                { tag: "window colour", copy: "windowColor", material: "backgroundColor", onButton: false },
                { tag: "ink", copy: "ink", material: "rippleColor", onButton: true },
                { tag: "disabled face", copy: "buttonDisabledColor", material: "buttonDisabledColor", onButton: true },
                { tag: "disabled label", copy: "disabledTextColor", material: "hintTextColor", onButton: true },
            ];
        }

        function test_copiesAreMaterialsOwn(data) {
            const button = createTemporaryObject(calculatorButton, root);
            const source = data.onButton ? button : root;
            compare(Theme[data.copy], source.Material[data.material]);
        }
    }
}
