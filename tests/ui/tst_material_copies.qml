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

            // The handle 101 px long at 51 px down its track: where
            // Material's own lands on whole pixels too.
            Flickable {
                width: 100
                height: 202
                contentHeight: 400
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

        // The bar's pixels, row by row, as the window shows them.
        function pixelsOf(bar) {
            const image = grabImage(root);
            const at = bar.mapToItem(root, 0, 0);
            const rows = [];
            for (let y = 0; y < bar.height; ++y) {
                const row = [];
                for (let x = 0; x < bar.width; ++x)
                    row.push(image.pixel(at.x + x, at.y + y));
                rows.push(row);
            }
            return rows;
        }

        // The bar under the pointer or pressed on its handle, as `pointer`
        // says, then its pixels; the pointer leaves it again.
        function shownAs(bar, pointer) {
            const handle = bar.contentItem;
            const x = handle.x + handle.width / 2;
            const y = handle.y + handle.height / 2;
            if (pointer === "hovered") {
                mouseMove(bar, x, y);
                tryVerify(() => bar.hovered, 1000, "under the pointer");
            } else if (pointer === "pressed") {
                mouseMove(bar, x, y);
                mousePress(bar, x, y);
                tryVerify(() => bar.pressed, 1000, "pressed");
            }
            // Material's colours change at once; the bar's fade in takes a moment.
            tryVerify(() => bar.contentItem.opacity === 1 && bar.background.opacity === 1, 1000, "shown");
            const pixels = pixelsOf(bar);
            if (pointer === "pressed")
                mouseRelease(bar, x, y);
            mouseMove(root, 0, 0);
            tryVerify(() => !bar.hovered && !bar.pressed, 1000, "left alone again");
            return pixels;
        }

        // The menu's scroll bar at rest is Material's bar as it shows itself
        // while the content moves: the same handle and track, drawn alike,
        // in each state the pointer gives it.
        function test_scrollBarHandleIsMaterials_data() {
            return [
                { tag: "at rest", pointer: "" },
                { tag: "under the pointer", pointer: "hovered" },
                { tag: "pressed", pointer: "pressed" },
            ];
        }

        function test_scrollBarHandleIsMaterials(data) {
            const flickable = createTemporaryObject(longFlickable, root);
            const ours = createTemporaryObject(ourScrollBar, root, { flickable: flickable, shownAtRest: true });
            const stock = createTemporaryObject(movingScrollBar, root, {
                x: 200, width: ours.width, height: ours.height, size: ours.size, position: ours.position
            });
            verify(ours.size < 1 && ours.position > 0, "a handle down the track");
            verify(ours.interactive && stock.interactive);
            const expected = shownAs(stock, data.pointer);
            const drawn = shownAs(ours, data.pointer);
            let differing = 0;
            let first = "";
            for (let y = 0; y < drawn.length; ++y) {
                for (let x = 0; x < drawn[y].length; ++x) {
                    if (!Qt.colorEqual(drawn[y][x], expected[y][x])) {
                        if (differing++ === 0)
                            first = "(" + x + ", " + y + "): " + drawn[y][x] + " for " + expected[y][x];
                    }
                }
            }
            compare(differing, 0, "pixels that differ from Material's bar, the first at " + first);
        }

        // The column keeps room for the scroll bar before it has loaded.
        function test_scrollBarWidthIsMaterials() {
            const bar = createTemporaryObject(stockScrollBar, root);
            verify(bar.interactive);
            compare(bar.implicitWidth, MaterialCopy.scrollBarWidth);
        }
    }
}
