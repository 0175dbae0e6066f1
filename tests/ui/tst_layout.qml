import QtQuick
import QtTest
import Ekhometron

// The screens' layout in windows from 560 logical pixels wide down to 320:
// nothing cut off, nothing under the scroll bar, and the block of the
// coefficient keeping its place when it is not shown.
Item {
    id: root

    width: 560
    height: 900

    Component {
        id: ekvivalentarea

        EkvivalentareaPage {}
    }
    Component {
        id: zamenasop2

        Zamenasop2Page {}
    }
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

        function calculate(page, fields) {
            for (const name in fields)
                typeInto(page, name, fields[name]);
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

        // One centred line where the row fits, two where it does not: the
        // angle's box first, every box and line whole within the column.
        function test_coefficientRowWraps_data() {
            const rows = [];
            for (const [width, lines] of [[560, 1], [400, 2], [320, 2]]) {
                rows.push({ tag: "equivalent area, " + width, screen: ekvivalentarea, width: width, lines: lines,
                            fields: { angleField: "45", heightField: "2", widthField: "1.5" } });
                rows.push({ tag: "available notch, " + width, screen: zamenasop2, width: width, lines: lines,
                            fields: { equivAreaField: "5", angleField: "50", hAvailField: "2", bAvailField: "1.5" } });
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
        // of the instruction style stands where the block would be.
        function test_emptyLineInTheBlocksPlace_data() {
            return [
                { tag: "equivalent area, fresh", screen: ekvivalentarea, last: "widthField", fields: {} },
                { tag: "equivalent area, angle 4", screen: ekvivalentarea, last: "widthField",
                  fields: { angleField: "4", heightField: "2", widthField: "1.5" } },
                { tag: "available notch, fresh", screen: zamenasop2, last: "bAvailField", fields: {} },
                { tag: "available notch, angle 5", screen: zamenasop2, last: "bAvailField",
                  fields: { equivAreaField: "5", angleField: "5", hAvailField: "2", bAvailField: "1.5" } }
            ];
        }

        function test_emptyLineInTheBlocksPlace(data) {
            const page = pageOf(data.screen, root.width);
            if (Object.keys(data.fields).length > 0)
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
    }
}
