import QtQuick
import QtQuick.Controls.Material
import QtTest
import Ekhometron

// What every screen of the list of screens does alike, screen by screen from
// that list, so that a new screen is held to it without a line here: its
// fields stand as their rows say, in order, named by their instructions for
// a screen reader and walked by Tab; its lines stand as theirs say, each
// under its name, with its gap, read out as shown; Return in the last field
// calculates; the copied record is the screen's; a field that cannot be read
// stops a calculation with nothing changed and takes the focus, its outline
// red; nothing is copied before a calculation has completed.
Item {
    id: root

    width: 560
    height: 1400

    ScreenTestCase {
        id: testCase

        name: "EveryScreen"

        function init_data() {
            return Screens.all.map(screen => ({ tag: screen.route, screen: screen }));
        }

        function makeScreen(screen) {
            const component = Qt.createComponent("qrc:/qt/qml/Ekhometron/pages/" + screen.page + ".qml");
            compare(component.status, Component.Ready, component.errorString());
            const page = createTemporaryObject(component, root, { width: root.width, height: root.height });
            tryVerify(() => page.visible && page.width > 0);
            waitForItemPolished(item(page, "column"));
            return page;
        }

        // The fields typed by the operator, in the table's order: a drop-down's
        // own field (none of "<name>Field") is chosen instead.
        function fieldsOf(page) {
            return page.calculator.fieldNames.map(name => findChild(page, name + "Field")).filter(field => field);
        }

        // A value each field admits: an angle of the coefficient curve where
        // that is all it takes.
        // (Another set, for a second calculation: 50 and 3, the second entry.)
        function fillIn(page, other) {
            for (const field of fieldsOf(page))
                typeInto(page, field.objectName, field.pattern === PatternValidator.ProbeAngle ? (other ? "50" : "45") : (other ? "3" : "2"));
            const dropDown = findChild(page, "stepDropDown");
            if (dropDown)
                dropDown.choose(other ? 1 : 0);
        }

        // The screen's lines, in the order its calculator lists them.
        function linesOf(page) {
            const lines = item(page, "screenLines");
            const list = [];
            for (let i = 0; i < lines.children.length; ++i)
                if (lines.children[i].objectName.endsWith("Line"))
                    list.push(lines.children[i]);
            return list;
        }

        function gapOf(line) {
            return line.gap === ScreenCalculator.CloseGap ? Theme.closeGap
                : line.gap === ScreenCalculator.ItemGap ? Theme.itemGap : 0;
        }

        // What the screen says under its fields and copies: every text shown
        // among its lines, the page's own table and curve, the record.
        function said(page) {
            const texts = [];
            const walk = parent => {
                for (let i = 0; i < parent.children.length; ++i) {
                    const child = parent.children[i];
                    if (!child.visible)
                        continue;
                    if (typeof child.text === "string")
                        texts.push(child.objectName + ": " + child.text);
                    walk(child);
                }
            };
            walk(item(page, "screenLines"));
            const table = findChild(page, "resultTable");
            const curve = findChild(page, "coefficientCurve");
            return {
                texts: texts,
                table: table ? table.rowCount : null,
                point: curve ? (curve.pointShown ? curve.angleText + " " + curve.coefficientText : "none") : null,
                record: page.calculator.record,
                calculated: page.calculator.calculated
            };
        }

        // The operator's way to empty a field: select all, delete; a
        // drop-down's list, which typing opens, closed again.
        function empty(page, input) {
            reveal(page, input);
            mouseClick(input);
            input.selectAll();
            keyClick(Qt.Key_Delete);
            keyClick(Qt.Key_Escape);
            compare(input.text, "");
        }

        // Material's red at the middle of the input's left edge, as drawn.
        function outlinedRed(input) {
            const at = input.mapToItem(root, 0, input.height / 2);
            const c = grabImage(root).pixel(Math.round(at.x), Math.round(at.y));
            const red = Material.color(Material.Red);
            return Math.abs(c.r - red.r) < 0.05 && Math.abs(c.g - red.g) < 0.05 && Math.abs(c.b - red.b) < 0.05;
        }

        // Each field emptied in turn, on a fresh screen and after a
        // calculation with other values typed: "Рассчитать" changes nothing
        // the screen shows or copies, and sends the operator to that field,
        // red until its text changes.
        function test_aFieldThatCannotBeReadTakesTheFocusAndChangesNothing(data) {
            const first = makeScreen(data.screen);
            const names = first.calculator.fieldNames;
            first.visible = false;
            for (const name of names) {
                for (const afterACalculation of [false, true]) {
                    const which = name + (afterACalculation ? " after a calculation" : " on a fresh screen");
                    const page = makeScreen(data.screen);
                    const input = page.inputOf(name);
                    verify(input, "an input for " + name);
                    if (afterACalculation) {
                        fillIn(page);
                        mouseClick(item(page, "calculateButton"));
                        verify(page.calculator.calculated, which);
                    }
                    const before = said(page);
                    fillIn(page, true);
                    empty(page, input);
                    verify(!outlinedRed(input), which + ": not red before a calculation");
                    mouseClick(item(page, "calculateButton"));
                    compare(said(page), before, which + ": nothing changed");
                    verify(input.activeFocus, which + ": the field has the focus");
                    waitForRendering(input);
                    verify(outlinedRed(input), which + ": the outline is red");

                    keyClick(Qt.Key_Escape);
                    mouseClick(item(page, "calculateButton"));
                    verify(input.activeFocus, which + ": and again");
                    keyClick("5");
                    waitForRendering(input);
                    verify(!outlinedRed(input), which + ": no longer red once the text changes");
                    // (A drop-down's list, which typing opened, would stay
                    // over the next screen.)
                    keyClick(Qt.Key_Escape);
                    const list = findChild(page, "dropDownList");
                    if (list)
                        tryCompare(list, "visible", false);
                    page.visible = false;
                }
            }
        }

        // What Ctrl+Shift+C puts on the clipboard; null for nothing.
        function copiedByTheShortcut() {
            Clipboard.setText("untouched");
            keyClick(Qt.Key_C, Qt.ControlModifier | Qt.ShiftModifier);
            return Clipboard.text() === "untouched" ? null : Clipboard.text();
        }

        // "Копировать расчёт" in the copy menu the Menu key opens beside
        // "Рассчитать": whether it can be chosen, and what choosing it copies.
        function copiedByTheMenu(page) {
            Clipboard.setText("untouched");
            item(page, "calculateButton").forceActiveFocus(Qt.TabFocusReason);
            keyClick(Qt.Key_Menu);
            tryVerify(() => findChild(page, "copyMenu") && findChild(page, "copyMenu").opened, 3000, "the copy menu");
            const menu = item(page, "copyMenu");
            const calculation = item(menu.contentItem, "copyCalculationItem");
            const enabled = calculation.enabled;
            mouseClick(calculation);
            menu.close();
            tryCompare(menu, "visible", false);
            return { enabled: enabled, copied: Clipboard.text() === "untouched" ? null : Clipboard.text() };
        }

        // Nothing is copied on a fresh screen, nor after a calculation that
        // did not complete: the menu's item is disabled until one has.
        function test_nothingToCopyBeforeACalculation(data) {
            const page = makeScreen(data.screen);
            const nothing = { enabled: false, copied: null };
            compare(copiedByTheShortcut(), null, "fresh");
            compare(copiedByTheMenu(page), nothing, "fresh");
            fillIn(page);
            const fields = fieldsOf(page);
            empty(page, fields[fields.length - 1]);
            mouseClick(item(page, "calculateButton"));
            compare(copiedByTheShortcut(), null, "after a calculation that did not complete");
            compare(copiedByTheMenu(page), nothing, "after a calculation that did not complete");
            fillIn(page);
            mouseClick(item(page, "calculateButton"));
            compare(copiedByTheShortcut(), page.calculator.record, "calculated");
            compare(copiedByTheMenu(page), { enabled: true, copied: page.calculator.record }, "calculated");
        }

        function test_theFieldsStandAsTheirRowsSay(data) {
            const page = makeScreen(data.screen);
            compare(page.objectName, data.screen.page);
            // (As Qt writes an object: "ekhometron::<Name>Calculator(0x…)".)
            compare(String(page.calculator).split("(")[0].split("::").pop(), data.screen.calculator);
            const fields = fieldsOf(page);
            verify(fields.length > 0);
            let above = -1;
            for (const field of fields) {
                const name = field.objectName.replace(/Field$/, "");
                const instruction = page.calculator.instructionOf(name);
                verify(instruction.length > 0, name);
                compare(item(page, name + "Instruction").text, instruction);
                compare(field.Accessible.name, instruction, "a screen reader names " + name + " by its instruction");
                compare(field.pattern, page.calculator.patternOf(name), name);
                const top = field.mapToItem(item(page, "column"), 0, 0).y;
                verify(top > above, name + " stands under the field before it");
                above = top;
            }
            // Tab walks them in the same order, whatever stands between.
            fields[0].forceActiveFocus(Qt.TabFocusReason);
            const met = [fields[0]];
            for (let i = 0; i < 4 * fields.length && met.length < fields.length; ++i) {
                keyClick(Qt.Key_Tab);
                const next = fields.find(field => field.activeFocus);
                if (next && next !== met[met.length - 1])
                    met.push(next);
            }
            compare(met.map(field => field.objectName), fields.map(field => field.objectName));
        }

        function test_theLinesStandAsTheirRowsSay(data) {
            const page = makeScreen(data.screen);
            fillIn(page);
            mouseClick(item(page, "calculateButton"));
            const lines = linesOf(page);
            verify(lines.length > 0);
            compare(item(page, "resultHeading").text, "Результат:");
            tryVerify(() => {
                for (let i = 1; i < lines.length; ++i)
                    if (lines[i].visible && lines[i].y !== lines.slice(0, i).reduce((y, line) => line.visible ? line.y + line.height : y, 0))
                        return false;
                return true;
            }, 1000, "each shown line right under the one before, hidden ones taking no room");
            for (const line of lines) {
                if (!line.visible)
                    continue;
                const piece = line.piece;
                compare(line.objectName, line.name + "Line");
                compare(piece.objectName, line.name);
                compare(line.height, piece.height + gapOf(line), line.name + ": the line and the gap under it");
                if (line.kind === ScreenCalculator.Caption || line.kind === ScreenCalculator.Formula
                    || line.kind === ScreenCalculator.Result || line.kind === ScreenCalculator.Heading) {
                    compare(piece.text, line.text, line.name);
                    compare(piece.Accessible.name, line.text, line.name + " is read out as shown");
                }
            }
            verify(page.firstResult !== null, "a result to bring into view");
        }

        function test_returnInTheLastFieldCalculates(data) {
            const page = makeScreen(data.screen);
            fillIn(page);
            const before = page.calculator.record;
            const fields = fieldsOf(page);
            fields[fields.length - 1].forceActiveFocus(Qt.TabFocusReason);
            keyClick(Qt.Key_Return);
            verify(page.calculator.record !== before, "calculated");
        }

        // The worked example of the screen's row (what the shots tool and
        // the tests that take an example screen type) names fields of the
        // screen, each once, fills every field, and calculates.
        function test_theWorkedExampleCalculates(data) {
            const page = makeScreen(data.screen);
            const example = data.screen.example;
            verify(example.length > 0, "a worked example");
            const names = example.map(([field]) => field.startsWith("@") ? item(page, field.slice(1)).name : field);
            compare(names.slice().sort(), page.calculator.fieldNames.slice().sort(), "every field, once");
            typeExample(page, example);
            const button = item(page, "calculateButton");
            reveal(page, button);
            mouseClick(button);
            verify(page.calculator.calculated, "calculated");
        }

        function test_theCopiedRecordIsTheScreens(data) {
            const page = makeScreen(data.screen);
            fillIn(page);
            mouseClick(item(page, "calculateButton"));
            Clipboard.setText("");
            keyClick(Qt.Key_C, Qt.ControlModifier | Qt.ShiftModifier);
            compare(Clipboard.text(), page.calculator.record);
            const record = page.calculator.record.split("\n");
            compare(record[0], page.calculator.title.trim());
            compare(record[1], page.calculator.inputsHeading);
            const results = record.indexOf("Результат:");
            compare(results, 2 + page.calculator.fieldNames.length, "a line for every field");
            // Every line the record copies, in the order the screen shows them.
            let at = results;
            for (const line of linesOf(page)) {
                if (!line.visible || !line.recorded || line.kind === ScreenCalculator.Heading
                    || line.kind === ScreenCalculator.Table)
                    continue;
                const shown = line.kind === ScreenCalculator.Coefficient || line.kind === ScreenCalculator.Decibels
                    ? null : line.text.trim();
                if (shown === null)
                    continue;
                const found = record.indexOf(shown, at + 1);
                verify(found > at, line.name + " in the record after what stands above it: " + shown);
                at = found;
            }
        }
    }
}
