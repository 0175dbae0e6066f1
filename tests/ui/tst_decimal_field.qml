import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtTest
import Ekhometron

// The numeric field: what each allow-pattern keeps when a text is typed or
// pasted, where the caret goes, the context menu, the accessible name and
// the outline.
Item {
    id: root

    width: 400
    height: 400

    TestCase {
        id: testCase

        name: "DecimalField"
        when: windowShown

        Component {
            id: fieldComponent

            DecimalField {
                instruction: "Введите значение"
            }
        }

        // A second input that puts texts on the clipboard for the paste cases.
        TextInput {
            id: clipboardSource

            visible: false
        }

        readonly property var patterns: ({
                unsigned: PatternValidator.UnsignedDecimal,
                signed: PatternValidator.SignedDecimal,
                angle: PatternValidator.ProbeAngle
            })

        function makeField(pattern) {
            const field = createTemporaryObject(fieldComponent, root, { pattern: patterns[pattern] });
            field.forceActiveFocus();
            return field;
        }

        function putOnClipboard(text) {
            clipboardSource.text = text;
            clipboardSource.selectAll();
            clipboardSource.copy();
        }

        // Each new text, and what the field keeps of it. `before` and `at` give
        // an admitted text and a caret position from which one keystroke makes
        // the new text; an empty `before` with a longer text means the whole text
        // is typed key by key into the empty field.
        function test_keptText_data() {
            return [
                { tag: "unsigned 12.345", pattern: "unsigned", text: "12.345", kept: "12.34", before: "12.34", at: 5 },
                { tag: "unsigned 12345", pattern: "unsigned", text: "12345", kept: "12345", before: "1234", at: 4 },
                { tag: "unsigned 1,5", pattern: "unsigned", text: "1,5", kept: "1,5", before: "1,", at: 2 },
                { tag: "unsigned .5", pattern: "unsigned", text: ".5", kept: ".5", before: ".", at: 1 },
                { tag: "unsigned 1.2.3", pattern: "unsigned", text: "1.2.3", kept: "1.2", before: "1.23", at: 3 },
                { tag: "unsigned 12a", pattern: "unsigned", text: "12a", kept: "12", before: "12", at: 2 },
                { tag: "unsigned a12", pattern: "unsigned", text: "a12", kept: "", before: "12", at: 0 },
                { tag: "unsigned -5", pattern: "unsigned", text: "-5", kept: "", before: "5", at: 0 },
                { tag: "unsigned blank 5", pattern: "unsigned", text: " 5", kept: "", before: "5", at: 0 },
                { tag: "signed -12.345", pattern: "signed", text: "-12.345", kept: "-12.34", before: "-12.34", at: 6 },
                { tag: "signed +5", pattern: "signed", text: "+5", kept: "+5", before: "5", at: 0 },
                { tag: "signed --5", pattern: "signed", text: "--5", kept: "-", before: "-5", at: 0 },
                { tag: "signed 5-", pattern: "signed", text: "5-", kept: "5", before: "5", at: 1 },
                { tag: "signed -,5", pattern: "signed", text: "-,5", kept: "-,5", before: "-,", at: 2 },
                { tag: "angle 385", pattern: "angle", text: "385", kept: "38", before: "38", at: 2 },
                { tag: "angle 37", pattern: "angle", text: "37", kept: "3", before: "3", at: 1 },
                { tag: "angle 76", pattern: "angle", text: "76", kept: "7", before: "7", at: 1 },
                { tag: "angle 4.5", pattern: "angle", text: "4.5", kept: "4", before: "45", at: 1 },
                { tag: "angle 75", pattern: "angle", text: "75", kept: "75", before: "7", at: 1 },
                { tag: "angle 80", pattern: "angle", text: "80", kept: "", before: "", at: 0 },
                { tag: "angle 100", pattern: "angle", text: "100", kept: "", before: "", at: 0 },
                { tag: "angle 2", pattern: "angle", text: "2", kept: "", before: "", at: 0 },
            ];
        }

        function test_keptText(data) {
            // Typed.
            const typed = makeField(data.pattern);
            typed.text = data.before;
            compare(typed.text, data.before, "the starting text is admitted");
            typed.cursorPosition = data.at;
            if (data.before.length === data.text.length - 1) {
                keyClick(data.text.charAt(data.at));
            } else {
                for (const c of data.text)
                    keyClick(c);
            }
            compare(typed.text, data.kept, "typed");
            verify(typed.cursorPosition <= typed.text.length);

            // Pasted into an empty field.
            const pasted = makeField(data.pattern);
            putOnClipboard(data.text);
            pasted.paste();
            compare(pasted.text, data.kept, "pasted");
            compare(pasted.cursorPosition, data.kept.length, "the caret moves to the end of the kept text");
        }

        function test_caretInsideTheKeptTextStays() {
            const field = makeField("unsigned");
            field.text = "1234";
            field.cursorPosition = 1;
            keyClick(".");
            compare(field.text, "1.23");
            compare(field.cursorPosition, 2);
        }

        function test_letterBeforeTheTextEmptiesTheField() {
            const field = makeField("unsigned");
            field.text = "12.5";
            field.cursorPosition = 0;
            keyClick("x");
            compare(field.text, "");
            compare(field.cursorPosition, 0);
        }

        function test_pasteInTheMiddleKeepsTheAdmittedBeginning() {
            const field = makeField("signed");
            field.text = "-12";
            field.cursorPosition = 2;
            putOnClipboard("5,75");
            field.paste();
            // "-15,752" keeps its sign, digits, one separator and two decimals.
            compare(field.text, "-15,75");
            compare(field.cursorPosition, 6);
        }

        function test_deletingKeepsTheFilter() {
            const field = makeField("angle");
            field.text = "45";
            field.cursorPosition = 1;
            keyClick(Qt.Key_Backspace);
            // "5" is admitted on its own.
            compare(field.text, "5");
            const decimal = makeField("unsigned");
            decimal.text = "1.25";
            decimal.cursorPosition = 1;
            keyClick(Qt.Key_Delete);
            compare(decimal.text, "125");
        }

        function openMenu(field) {
            const menu = findChild(field, "contextMenu");
            mouseClick(field, field.width / 2, field.height / 2, Qt.RightButton);
            tryCompare(menu, "opened", true);
            return menu;
        }

        function choose(menu, objectName) {
            const item = findChild(menu.contentItem, objectName);
            verify(item && item.enabled, objectName + " is offered");
            mouseClick(item);
            tryCompare(menu, "visible", false);
        }

        function test_contextMenuOffersTheEditingActionsInRussian() {
            const field = makeField("unsigned");
            field.text = "12,5";
            const menu = openMenu(field);
            const texts = [];
            for (let i = 0; i < menu.count; ++i)
                texts.push(menu.itemAt(i).text);
            compare(texts, ["Вырезать", "Копировать", "Вставить", "Выделить всё"]);

            choose(menu, "selectAllItem");
            compare(field.selectedText, "12,5");
            choose(openMenu(field), "cutItem");
            compare(field.text, "");
            choose(openMenu(field), "pasteItem");
            compare(field.text, "12,5", "the cut text comes back");
            field.selectAll();
            choose(openMenu(field), "copyItem");
            field.text = "";
            choose(openMenu(field), "pasteItem");
            compare(field.text, "12,5");
        }

        function test_contextMenuPasteIsFiltered() {
            const field = makeField("angle");
            putOnClipboard("385");
            choose(openMenu(field), "pasteItem");
            compare(field.text, "38");
        }

        function test_pressAndHoldOpensTheContextMenu() {
            const field = makeField("unsigned");
            const menu = findChild(field, "contextMenu");
            mousePress(field, field.width / 2, field.height / 2);
            tryCompare(menu, "opened", true, 5000);
            mouseRelease(field, field.width / 2, field.height / 2);
            menu.close();
        }

        function test_accessibleNameIsTheInstruction() {
            const field = makeField("unsigned");
            compare(field.Accessible.name, "Введите значение");
            compare(field.Accessible.role, Accessible.EditableText);
        }

        Component {
            id: materialField

            TextField {}
        }

        // The pixel of the window at a point of an item. (The window is
        // grabbed whole: Qt 6.4 crops an item's grab at its place in its
        // parent, not in the window.)
        function pixelOf(image, item, x, y) {
            const at = item.mapToItem(root, x, y);
            return image.pixel(Math.round(at.x), Math.round(at.y));
        }

        function sameColour(a, b) {
            return Math.abs(a.r - b.r) < 0.02 && Math.abs(a.g - b.g) < 0.02 && Math.abs(a.b - b.b) < 0.02;
        }

        // How many pixels of `colour` follow one another from a point of an
        // item, one step (dx, dy) at a time.
        function runOf(image, item, x, y, dx, dy, colour) {
            let n = 0;
            while (n < 10 && sameColour(pixelOf(image, item, x + n * dx, y + n * dy), colour))
                ++n;
            return n;
        }

        // The focused outline is the line Material's own TextField draws under
        // its text while focused, as drawn: its colour and its thickness. The
        // red of a field that stopped a calculation wins over it.
        function test_focusedOutlineIsMaterials_data() {
            return [
                { tag: "at rest", focused: false, unreadable: false, colour: "black" },
                { tag: "focused", focused: true, unreadable: false, colour: "accent" },
                { tag: "stopped a calculation, focused", focused: true, unreadable: true, colour: "red" },
                { tag: "stopped a calculation, focus gone", focused: false, unreadable: true, colour: "red" },
            ];
        }

        function test_focusedOutlineIsMaterials(data) {
            const stock = createTemporaryObject(materialField, root, { x: 200, y: 300 });
            stock.forceActiveFocus();
            waitForRendering(stock);
            const stockImage = grabImage(root);
            const line = stock.background;
            const underline = pixelOf(stockImage, stock, stock.width / 2, line.y);
            const underlineWidth = runOf(stockImage, stock, stock.width / 2, line.y, 0, 1, underline);
            verify(sameColour(underline, stock.Material.accentColor), "Material draws its focused line in the accent colour");
            stock.destroy();

            const field = makeField("unsigned");
            field.FieldInput.unreadable = data.unreadable;
            if (!data.focused)
                field.focus = false;
            compare(field.activeFocus, data.focused);
            waitForRendering(field);
            const image = grabImage(root);
            const colours = { black: Theme.black, accent: underline, red: Material.color(Material.Red) };
            const expected = colours[data.colour];
            // Focused, as thick as Material's focused line; else 1 px.
            const width = data.focused ? underlineWidth : 1;
            // At the middle of the left edge, inwards; and along the top, downwards.
            const left = pixelOf(image, field, 0, field.height / 2);
            verify(sameColour(left, expected), "the outline is " + data.colour + ", not " + left);
            compare(runOf(image, field, 0, field.height / 2, 1, 0, expected), width, "thickness at the left edge");
            compare(runOf(image, field, field.width / 2, 0, 0, 1, expected), width, "thickness at the top edge");
        }

        function test_asksForANumericKeyboard() {
            const field = makeField("signed");
            verify(field.inputMethodHints & Qt.ImhFormattedNumbersOnly);
            compare(field.width, 120);
        }
    }
}
