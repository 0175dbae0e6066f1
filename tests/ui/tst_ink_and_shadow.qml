import QtQuick
import QtTest
import Ekhometron

// The raised buttons' shadow and ink, which every scene graph draws: the
// shadow follows the elevation, the ink answers a press as Material's, the
// keyboard's focus is a ring of its own, and both kinds of button answer
// every state with the same face. (button_faces_test reads their pixels.)
Item {
    id: root

    width: 560
    height: 400

    TestCase {
        name: "InkAndShadow"
        when: windowShown

        Component {
            id: menuButtonComponent

            MenuButton {
                width: 500
                text: "2. Выбор размеров \"зарубки\""
            }
        }
        Component {
            id: colouredButtonComponent

            ColouredButton {
                text: "Рассчитать"
            }
        }

        function make(component, y) {
            const button = createTemporaryObject(component, root, { x: 30, y: y === undefined ? 60 : y });
            waitForRendering(button);
            return button;
        }

        // The shadow lies under the whole face.
        function verifyShadow(shadow, face) {
            compare(shadow.x, 0);
            compare(shadow.y, 0);
            compare(shadow.width, face.width);
            compare(shadow.height, face.height);
            compare(shadow.radius, face.radius);
            verify(shadow.z < 0, "beneath the face");
        }

        function test_menuShadowRisesWithThePress() {
            const button = make(menuButtonComponent);
            const shadow = findChild(button, "shadow");
            verifyShadow(shadow, button.background);
            compare(shadow.elevation, Theme.menuButtonElevation);
            mousePress(button);
            // Through the elevations between, over 200 ms.
            tryVerify(() => shadow.elevation > Theme.menuButtonElevation
                      && shadow.elevation < Theme.menuButtonPressedElevation, 1000);
            tryCompare(shadow, "elevation", Theme.menuButtonPressedElevation, 1000);
            mouseMove(button, -20, -20);
            mouseRelease(button, -20, -20);
            tryCompare(shadow, "elevation", Theme.menuButtonElevation, 1000);
        }

        // Material's raised button: elevation 2, and 8 while pressed.
        function test_buttonShadowIsMaterials() {
            const button = make(colouredButtonComponent);
            const shadow = findChild(button, "shadow");
            verifyShadow(shadow, button.background);
            compare(shadow.elevation, 2);
            mousePress(button);
            compare(shadow.elevation, 8);
            mouseRelease(button);
            compare(shadow.elevation, 2);
        }

        function test_heldPressGrowsAWaveThatFades() {
            const button = make(colouredButtonComponent);
            const ripple = findChild(button, "ripple");
            mousePress(button, 40, 20);
            const tint = findChild(ripple, "tint");
            verify(tint, "the ink is made at the first press");
            tryCompare(tint, "opacity", 1, 1000);
            tryVerify(() => findChild(ripple, "wave") !== null, 1000);
            const wave = findChild(ripple, "wave");
            tryVerify(() => wave.diameter > 0.5 * ripple.diameter, 1000);
            verify(wave.diameter <= ripple.diameter);
            // Cut to the face's rounded shape.
            compare(wave.width, ripple.width);
            compare(wave.height, ripple.height);
            compare(wave.radius, button.background.radius);
            mouseRelease(button, 40, 20);
            tryVerify(() => wave.opacity < 1, 1000);
            tryVerify(() => findChild(ripple, "wave") === null, 1000);
            // Still hovered: the tint stays while the pointer is over it.
            mouseMove(root, 5, 5);
            tryCompare(tint, "opacity", 0, 1000);
        }

        function test_quickClickShowsNoWave() {
            const button = make(colouredButtonComponent);
            const ripple = findChild(button, "ripple");
            // Material starts a wave only after 80 ms of pressing.
            mouseClick(button);
            wait(200);
            compare(findChild(ripple, "wave"), null);
        }

        // A menu button and a calculator's button, one above the other, in
        // the same state answer it with the same face: the ink over it, the
        // shadow under it, the face's and the label's colours.
        function test_bothKindsAnswerEachStateAlike_data() {
            return [
                { tag: "at rest", state: "rest", ink: false, ring: false, shadow: true, enabled: true },
                { tag: "under the mouse", state: "hovered", ink: true, ring: false, shadow: true, enabled: true },
                { tag: "pressed", state: "pressed", ink: true, ring: false, shadow: true, enabled: true },
                { tag: "focused from the keyboard", state: "focused", ink: false, ring: true, shadow: true, enabled: true },
                // Pointed at, pressed, offered the focus: it takes none of it.
                { tag: "disabled", state: "disabled", ink: false, ring: false, shadow: false, enabled: false }
            ];
        }

        function test_bothKindsAnswerEachStateAlike(data) {
            mouseMove(root, 5, 5);
            const looks = [];
            const kinds = [[menuButtonComponent, 20], [colouredButtonComponent, 250]];
            for (const [component, y] of kinds) {
                const button = make(component, y);
                const clicks = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: \"clicked\" }", root);
                clicks.target = button;
                const face = button.background;
                const ripple = findChild(face, "ripple");
                if (data.state === "disabled") {
                    button.enabled = false;
                    mouseClick(button);
                    button.forceActiveFocus(Qt.TabFocusReason);
                    verify(!button.activeFocus, "a disabled button takes no focus");
                    compare(clicks.count, 0, "a disabled button is no button");
                }
                if (data.state === "hovered" || data.state === "disabled")
                    mouseMove(button);
                else if (data.state === "pressed")
                    mousePress(button);
                else if (data.state === "focused")
                    button.forceActiveFocus(Qt.TabFocusReason);

                compare(ripple.active, data.ink, "the ink");
                if (data.ink)
                    tryCompare(findChild(ripple, "tint"), "opacity", 1, 1000);
                compare(findChild(face, "focusRing").visible, data.ring, "the focus ring");
                compare(findChild(face, "shadow").visible, data.shadow, "the shadow");
                compare(face.color, data.enabled ? Theme.lightBlue : Theme.buttonDisabledColor);
                looks.push({ face: face.color, ink: ripple.color, label: button.contentItem.color });

                // Released off the button, so that it is not clicked; away
                // from it, so that the next one is not under the mouse.
                mouseMove(root, 5, 5);
                if (data.state === "pressed")
                    mouseRelease(root, 5, 5);
                button.visible = false;
            }
            compare(looks[0].face, looks[1].face, "the face");
            compare(looks[0].ink, looks[1].ink, "the ink's colour");
            compare(looks[0].label, looks[1].label, "the label");
        }

        function test_inkWaitsForTheFirstPress() {
            const button = make(menuButtonComponent);
            const ripple = findChild(button, "ripple");
            compare(findChild(ripple, "tint"), null);
            mouseMove(button);
            tryVerify(() => findChild(ripple, "tint") !== null, 1000);
            tryCompare(findChild(ripple, "tint"), "opacity", 1, 1000);
        }
    }
}
