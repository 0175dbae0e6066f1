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
// held to Material's in the menu's own test.) The menu's scroll bar, shown at
// rest, must look as Material's does when shown.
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

        Component {
            id: longFlickable

            Flickable {
                width: 100
                height: 200
                contentHeight: 500
                contentY: 100
            }
        }
        Component {
            id: ourScrollBar

            VerticalScrollBar {}
        }
        Component {
            id: movingScrollBar

            // As Material shows its bar while the content moves.
            ScrollBar {
                active: true
            }
        }

        // The menu's scroll bar at rest is Material's bar as it shows itself
        // while the content moves: the same handle and track, drawn alike.
        function test_scrollBarHandleIsMaterials() {
            const flickable = createTemporaryObject(longFlickable, root);
            const ours = createTemporaryObject(ourScrollBar, root, { flickable: flickable, shownAtRest: true });
            const stock = createTemporaryObject(movingScrollBar, root, {
                x: 200, width: ours.width, height: ours.height, size: ours.size, position: ours.position
            });
            verify(ours.size < 1 && ours.position > 0, "a handle down the track");
            tryVerify(() => ours.contentItem.opacity === 1 && ours.background.opacity === 1, 1000, "ours shown at rest");
            tryVerify(() => stock.contentItem.opacity === 1 && stock.background.opacity === 1, 1000, "Material's shown");
            verify(ours.visible && ours.interactive === stock.interactive);
            compare(ours.contentItem.color, stock.contentItem.color, "the handle's colour");
            compare(ours.background.color, stock.background.color, "the track's colour");
            compare(ours.background.visible, stock.background.visible);

            const image = grabImage(root);
            const from = ours.mapToItem(root, 0, 0);
            const to = stock.mapToItem(root, 0, 0);
            let differing = 0;
            for (let y = 0; y < ours.height; ++y) {
                for (let x = 0; x < ours.width; ++x) {
                    if (!Qt.colorEqual(image.pixel(from.x + x, from.y + y), image.pixel(to.x + x, to.y + y)))
                        ++differing;
                }
            }
            compare(differing, 0, "pixels that differ from Material's bar");
        }

        // The column keeps room for the scroll bar before it has loaded.
        function test_scrollBarWidthIsMaterials() {
            const bar = createTemporaryObject(stockScrollBar, root);
            verify(bar.interactive);
            compare(bar.implicitWidth, MaterialCopy.scrollBarWidth);
        }
    }
}
