import QtQuick
import QtTest
import Ekhometron

// The screens' layout in windows from 560 logical pixels wide down to 320:
// nothing cut off, nothing under the scroll bar, and the block of the
// coefficient keeping its place when it is not shown (on every screen of the
// list that has the block).
Item {
    id: root

    width: 560
    height: 900

    Component {
        id: snellius

        SnelliusPage {}
    }
    Component {
        id: menu

        MenuPage {}
    }
    Component {
        id: emptyInstruction

        // What an empty text of the instruction style takes.
        Text {
            font.pixelSize: 14
            font.bold: true
            text: ""
        }
    }

    ScreenTestCase {
        id: testCase

        name: "Layout"

        function pageOf(component, width, height) {
            const page = createTemporaryObject(component, root, { width: width, height: height || root.height });
            tryVerify(() => page.visible && page.width > 0);
            waitForItemPolished(findChild(page, "column"));
            return page;
        }

        // Types `fields` ([field, text] pairs, as a worked example) and
        // presses "Рассчитать".
        function calculate(page, fields) {
            typeExample(page, fields);
            const button = item(page, "calculateButton");
            reveal(page, button);
            mouseClick(button);
            waitForItemPolished(findChild(page, "column"));
        }

        // The drawn parts of the coefficient row (its texts and boxes, not
        // the caption under it), line by line, as [left, right] in the
        // column's coordinates.
        function rowLines(page) {
            const column = item(page, "column");
            const parts = [];
            const collect = it => {
                if (!it.visible)
                    return;
                if (it.text !== undefined) {
                    if (!it.text.startsWith("согласно"))
                        parts.push(it);
                    return;
                }
                for (let i = 0; i < it.children.length; ++i)
                    collect(it.children[i]);
            };
            collect(item(page, "coefficientBlock"));
            const lines = {};
            for (const part of parts) {
                const at = part.mapToItem(column, 0, 0);
                const key = Math.round(at.y + part.height / 2);
                lines[key] = lines[key] || [Infinity, -Infinity];
                lines[key][0] = Math.min(lines[key][0], at.x);
                lines[key][1] = Math.max(lines[key][1], at.x + part.width);
            }
            return Object.keys(lines).sort((a, b) => a - b).map(y => lines[y]);
        }

        // The screens of the list that show the coefficient's block, each
        // with its worked example, its probe angle's field and its last field.
        function screensWithTheBlock() {
            const found = [];
            for (const screen of Screens.all) {
                const component = Qt.createComponent("qrc:/qt/qml/Ekhometron/pages/" + screen.page + ".qml");
                const page = component.createObject(root);
                const names = page.calculator.fieldNames;
                if (findChild(page, "coefficientBlock"))
                    found.push({ screen: screen, component: component, last: names[names.length - 1] + "Field",
                                 angle: names.find(name => page.calculator.patternOf(name) === PatternValidator.ProbeAngle) });
                page.destroy();
            }
            verify(found.length > 0, "a screen shows the block");
            return found;
        }

        // One centred line where the row fits, two where it does not: the
        // angle's box first, every box and line whole within the column. On
        // each screen with the block, its worked example calculated.
        function test_coefficientRowWraps_data() {
            const rows = [];
            const screens = screensWithTheBlock();
            for (const [width, lines] of [[560, 1], [400, 2], [320, 2]]) {
                for (const { screen, component } of screens)
                    rows.push({ tag: screen.route + ", " + width, screen: component, width: width, lines: lines,
                                fields: screen.example });
            }
            return rows;
        }

        function test_coefficientRowWraps(data) {
            const page = pageOf(data.screen, data.width);
            calculate(page, data.fields);
            const column = item(page, "column");
            // Within the column and centred, line by line (the row may
            // still be placing its parts).
            const laidOut = () => {
                const lines = rowLines(page);
                return lines.length === data.lines && lines.every(([left, right]) => left >= 0 && right <= column.width
                                                                    && Math.abs(left - (column.width - right)) <= 1);
            };
            tryVerify(laidOut, 1000, "the row's lines: " + JSON.stringify(rowLines(page)));
            const angleBox = item(page, "angleResult");
            const coefficientBox = item(page, "coefficientResult");
            for (const box of [angleBox, coefficientBox]) {
                const at = box.mapToItem(column, 0, 0);
                compare(box.width, box.implicitWidth, "the box is whole");
                verify(at.x >= 0 && at.x + box.width <= column.width, box.objectName + " within the column");
            }
            const angleAt = angleBox.mapToItem(column, 0, 0);
            const coefficientAt = coefficientBox.mapToItem(column, 0, 0);
            verify(data.lines === 1 ? coefficientAt.x > angleAt.x && coefficientAt.y === angleAt.y
                                    : coefficientAt.y > angleAt.y, "in reading order");
        }

        // Off the curve (a fresh screen, or an angle of 3 to 7) an empty line
        // of the instruction style stands where the block would be: on each
        // screen with the block, fresh, and its worked example with a single
        // digit on the way to its angle.
        function test_emptyLineInTheBlocksPlace_data() {
            const rows = [];
            for (const { screen, component, last, angle } of screensWithTheBlock()) {
                rows.push({ tag: screen.route + ", fresh", screen: component, last: last, fields: [] });
                const digit = screen.example.find(([field]) => field === angle)[1].charAt(0);
                rows.push({ tag: screen.route + ", angle " + digit, screen: component, last: last,
                            fields: screen.example.map(([field, text]) => [field, field === angle ? digit : text]) });
            }
            return rows;
        }

        function test_emptyLineInTheBlocksPlace(data) {
            const page = pageOf(data.screen, root.width);
            if (data.fields.length > 0)
                calculate(page, data.fields);
            verify(!item(page, "coefficientBlock").visible);
            const column = item(page, "column");
            // The field's block ends with its gap; the heading follows the block.
            const fieldBlock = item(page, data.last).parent;
            const fieldBottom = fieldBlock.mapToItem(column, 0, fieldBlock.height).y;
            const headingTop = item(page, "resultHeading").mapToItem(column, 0, 0).y;
            const empty = createTemporaryObject(emptyInstruction, root);
            verify(empty.implicitHeight > 10);
            compare(headingTop - fieldBottom, empty.implicitHeight);
        }

        // While a screen scrolls, its scroll bar stands at the right edge:
        // nothing in the column reaches under it. The menu, and every screen
        // of the list calculated with long numbers, so that its lines are
        // long too.
        function test_scrollBarCoversNothing_data() {
            const rows = [];
            for (const width of [560, 400, 320]) {
                rows.push({ tag: "menu, " + width, screen: menu, width: width });
                for (const screen of Screens.all)
                    rows.push({ tag: screen.route + ", " + width, width: width, calculated: true,
                                screen: Qt.createComponent("qrc:/qt/qml/Ekhometron/pages/" + screen.page + ".qml") });
            }
            return rows;
        }

        function fillIn(page) {
            for (const name of page.calculator.fieldNames) {
                const field = findChild(page, name + "Field");
                if (field)
                    typeInto(page, field.objectName, field.pattern === PatternValidator.ProbeAngle ? "45" : "123.45");
            }
            const dropDown = findChild(page, "stepDropDown");
            if (dropDown)
                dropDown.choose(0);
        }

        function test_scrollBarCoversNothing(data) {
            const page = pageOf(data.screen, data.width, 600);
            if (data.calculated) {
                fillIn(page);
                calculate(page, []);
            }
            const view = item(page, "scrollView");
            const loader = item(page, "scrollBarLoader");
            tryVerify(() => loader.item !== null, 3000, "the scroll bar is made");
            verify(view.contentHeight > view.height, "the screen scrolls");
            const barLeft = loader.item.mapToItem(view, 0, 0).x;
            verify(barLeft < view.width && loader.item.width > 0);
            // The column's items, and the pieces of its lines.
            const column = item(page, "column");
            const lines = findChild(page, "screenLines");
            const items = [];
            for (let i = 0; i < column.children.length; ++i)
                items.push(column.children[i]);
            for (let i = 0; lines && i < lines.children.length; ++i)
                if (lines.children[i].piece)
                    items.push(lines.children[i].piece);
            for (const child of items) {
                if (!child.visible || child.width <= 1)
                    continue;
                const right = child.mapToItem(view, child.width, 0).x;
                verify(right <= barLeft, (child.objectName || String(child)) + " reaches " + right + ", the bar starts at " + barLeft);
            }
        }

        // The velocity table keeps its columns: where the column is narrower,
        // it scrolls sideways within its place, and Shift with the wheel, a
        // drag and its scroll bar bring its last column into view.
        function test_velocityTableScrollsSideways_data() {
            return [
                { tag: "560", width: 560, scrolls: false },
                { tag: "400", width: 400, scrolls: true },
                { tag: "320", width: 320, scrolls: true }
            ];
        }

        function test_velocityTableScrollsSideways(data) {
            const page = pageOf(snellius, data.width, 600);
            const table = item(page, "velocityTable");
            const view = item(table, "tableView");
            const bar = item(table, "tableScrollBar");
            const column = item(page, "column");
            reveal(page, table);
            verify(table.mapToItem(column, table.width, 0).x <= column.width, "the table keeps within the column");
            const lastCell = item(table, "cell16_2");
            const lastCellShown = () => {
                const at = lastCell.mapToItem(table, 0, 0).x;
                return at >= 0 && at + lastCell.implicitWidth <= table.width;
            };
            compare(bar.visible, data.scrolls);
            if (!data.scrolls) {
                verify(lastCellShown());
                compare(table.height, table.tableHeight, "no room taken for a scroll bar");
                return;
            }
            verify(!lastCellShown(), "the last column is beyond the place at first");
            const bottomRow = item(table, "cell16_0");
            verify(bar.mapToItem(table, 0, 0).y >= bottomRow.mapToItem(table, 0, bottomRow.height).y,
                   "the scroll bar stands under the rows");

            // Shift with the wheel, down: to the right, as far as it goes.
            for (let i = 0; i < 10; ++i)
                mouseWheel(table, table.width / 2, table.height / 2, 0, -120, Qt.NoButton, Qt.ShiftModifier);
            tryVerify(lastCellShown, 2000, "Shift and the wheel bring the last column in");
            fuzzyCompare(view.contentX, view.contentWidth - view.width, 1);
            for (let i = 0; i < 10; ++i)
                mouseWheel(table, table.width / 2, table.height / 2, 0, 120, Qt.NoButton, Qt.ShiftModifier);
            tryCompare(view, "contentX", 0);

            // A drag to the left.
            mouseDrag(table, table.width - 20, table.height / 2, -(table.width - 40), 0);
            tryVerify(() => view.contentX > 0 && !view.moving, 3000, "a drag moves it");
            view.contentX = 0;

            // The scroll bar's handle dragged to the right.
            reveal(page, bar);
            const barY = bar.height / 2;
            mousePress(bar, 5, barY);
            for (let x = 5; x <= bar.width; x += 20)
                mouseMove(bar, x, barY, -1, Qt.LeftButton);
            mouseRelease(bar, bar.width - 1, barY);
            tryVerify(lastCellShown, 2000, "the scroll bar brings the last column in");
        }
    }
}
