import QtQuick
import QtTest
import Ekhometron

// What an operator does besides typing and pressing "Рассчитать": copying a
// result or the whole calculation into an inspection record, and working
// the screens from the keyboard.
Item {
    id: root

    width: 560
    height: 1300

    Component {
        id: sdefekta

        SdefektaPage {
            width: root.width
            height: root.height
        }
    }
    Component {
        id: ekvivalentarea

        EkvivalentareaPage {
            width: root.width
            height: root.height
        }
    }
    Component {
        id: zamenasop2

        Zamenasop2Page {
            width: root.width
            height: root.height
        }
    }
    Component {
        id: podborZarubki

        PodborZarubkiPage {
            width: root.width
            height: root.height
        }
    }
    Component {
        id: appComponent

        MyApp {
            width: root.width
            height: root.height
        }
    }

    ScreenTestCase {
        id: testCase

        name: "CopyAndKeys"

        function calculate(page, fields) {
            for (const name in fields)
                typeInto(page, name, fields[name]);
            mouseClick(item(page, "calculateButton"));
        }

        // Opens the copy menu over `target` as a right click or a held press
        // does, and chooses one of its two items.
        function copy(page, target, how, itemName) {
            Clipboard.setText("");
            reveal(page, target);
            if (how === "right click")
                mouseClick(target, target.width / 2, target.height / 2, Qt.RightButton);
            else
                mousePress(target, target.width / 2, target.height / 2);
            tryVerify(() => findChild(page, "copyMenu"), 3000, "the copy menu is made");
            const menu = item(page, "copyMenu");
            tryCompare(menu, "opened", true);
            if (how !== "right click")
                mouseRelease(target, target.width / 2, target.height / 2);
            mouseClick(item(menu.contentItem, itemName));
            tryCompare(menu, "visible", false);
            return Clipboard.text();
        }

        function test_copyOneResult_data() {
            return [
                { tag: "result box, right click", name: "detectedAreaResult", how: "right click", copied: "3.9905 мм²" },
                { tag: "result box, held press", name: "detectedAreaResult", how: "press and hold", copied: "3.9905 мм²" },
                { tag: "formula line", name: "substitutionText", how: "right click", copied: "= 2.0 * 10 (степень-(6.0/20)) =" },
                { tag: "static formula line", name: "formulaText", how: "press and hold", copied: "Sрасчет = Sисходн * 10 (степень-(dA/20)) =" }
            ];
        }

        function test_copyOneResult(data) {
            const page = makePage(sdefekta);
            calculate(page, { areaField: "2", differenceField: "6" });
            compare(copy(page, item(page, data.name), data.how, "copyResultItem"), data.copied);
        }

        // The record is the calculation: the inputs as the last calculation
        // stored them, named with their units, then the screen's result lines.
        function test_copyTheWholeCalculation() {
            const page = makePage(sdefekta);
            calculate(page, { areaField: "2", differenceField: "6" });
            // Typed after the calculation: not in the record.
            typeInto(page, "differenceField", "9");
            compare(copy(page, item(page, "detectedAreaResult"), "right click", "copyCalculationItem"), [
                "Расчёт эквивалентной площади дефекта, выраженной в децибелах.",
                "Исходные данные:",
                "Эквивалентная площадь искомого дефекта S, мм²: 2.0",
                "Разница dA, дБ: 6.0",
                "Результат:",
                "Sрасчет = Sисходн * 10 (степень-(dA/20)) =",
                "= 2.0 * 10 (степень-(6.0/20)) =",
                "Размер обнаруженного дефекта, мм²",
                "3.9905 мм²"
            ].join("\n"));
        }

        // The fifth screen at 5 mm², 50°, 2 × 1.5 mm, the height then typed
        // anew as 3 without calculating: the record holds the height used.
        function test_theRecordHoldsTheStoredValues() {
            const page = makePage(zamenasop2);
            calculate(page, { equivAreaField: "5", angleField: "50", hAvailField: "2", bAvailField: "1.5" });
            typeInto(page, "hAvailField", "3");
            const record = copy(page, item(page, "dbDiffResult"), "right click", "copyCalculationItem");
            compare(record.split("\n").slice(2, 13), [
                "Эквивалентная площадь по НТД, мм²: 5.0",
                "Угол ввода ПЭП, °: 50",
                "Высота «зарубки» h, мм: 2.0",
                "Ширина «зарубки» b, мм: 1.5",
                "Результат:",
                "Углу 50 ° соответствует коэффициент 1.17",
                "согласно рисунка 22 ГОСТ Р 55724-2013",
                "Получим эквивалентную площадь \"зарубки\"",
                "S зарубки = N * h * b = 1.17 * 2.0 * 1.5 = 3.51 мм2",
                "Таким образом:",
                "20*lg(S плоск/S зарубки)) = 20*lg(5.0/3.51) ="
            ]);
            // The menu names the key that copies the same from anywhere.
            compare(item(page, "copyCalculationShortcut").text, "Ctrl+Shift+C");
            Clipboard.setText("");
            keyClick(Qt.Key_C, Qt.ControlModifier | Qt.ShiftModifier);
            compare(Clipboard.text(), record);
        }

        // For a spreadsheet the table's numbers take the system's decimal
        // separator; the record keeps the screen's digits.
        function test_copyTheTable() {
            const page = makePage(podborZarubki);
            typeInto(page, "areaField", "2");
            item(page, "stepDropDown").choose(0);
            typeInto(page, "angleField", "65");
            mouseClick(item(page, "calculateButton"));
            const point = Qt.locale().decimalPoint;
            const rows = copy(page, item(page, "resultTable"), "right click", "copyResultItem").split("\n");
            compare(rows.length, 16);
            compare(rows[0], "2" + point + "4\tмм\t1" + point + "28\tмм");
            compare(rows[15], "0" + point + "9\tмм\t3" + point + "42\tмм");
            const record = copy(page, item(page, "resultLine"), "press and hold", "copyCalculationItem").split("\n");
            verify(record.indexOf("Шаг по ширине, мм: 0.1") > 0, record.join("\n"));
            verify(record.indexOf("s/N = 2.0 / 0.65 = 3.08 мм²") > 0, record.join("\n"));
            compare(record[record.length - 16], "2.4\tмм\t1.28\tмм");
            compare(record[record.length - 1], "0.9\tмм\t3.42\tмм");
        }

        function settle(app) {
            tryVerify(() => !stackOf(app).busy && stackOf(app).currentItem.visible, 5000);
            waitForItemPolished(findChild(stackOf(app).currentItem, "column"));
        }

        // Every key of the keyboard's work on every screen, in a window
        // shorter than the screens: opened from the menu by its digit the
        // screen has the focus in its first field, Tab walks on to the
        // second; Escape leaves the field, a second Escape or Alt+Left the
        // screen; Return in a field calculates and brings the first result
        // into view, the focus staying; Ctrl+Shift+C copies the record; the
        // Menu key opens the field's menu, Shift+F10 outside a field the
        // copy menu; "ю" and "б" type the separators.
        // Every screen of the list of screens, opened by its digit (by the
        // router where it has none); Escape and Alt+Left take turns going back.
        function test_theKeysOnEveryScreen_data() {
            return Screens.all.map(screen => ({ tag: screen.number + " " + screen.route.slice(1), route: screen.route,
                                                key: screen.key ? Qt.Key_0 + Number(screen.key) : 0,
                                                back: screen.number % 2 ? Qt.Key_Escape : Qt.Key_Left }));
        }

        // A value each field of the screen admits, typed as an operator
        // might: an angle of the curve where that is all a field takes, the
        // drop-down's first entry, and "ю" and "б" for the separators.
        function valuesFor(page, fields) {
            const plain = ["2", "1ю5", "2б5"];
            return fields.map((field, i) => field.objectName === "dropDownField" ? item(page, "stepDropDown").entries[0]
                : field.pattern === PatternValidator.ProbeAngle ? "45" : plain[i % plain.length]);
        }

        function test_theKeysOnEveryScreen(data) {
            const app = createTemporaryObject(appComponent, root);
            app.height = 400;
            settle(app);
            if (data.key)
                keyClick(data.key);
            else
                app.router.navigateTo(data.route);
            settle(app);
            const page = stackOf(app).currentItem;
            compare(app.router.location, data.route);
            // Its fields in the table's order; a field of the table without
            // one of its own is the drop-down's.
            const fields = page.calculator.fieldNames.map(name => findChild(page, name + "Field")
                                                          || item(page, "dropDownField"));
            const values = valuesFor(page, fields);
            tryCompare(fields[0], "activeFocus", true);
            keyClick(Qt.Key_Tab);
            compare(fields[1].activeFocus, true, "Tab: the second field");

            // Typed key by key into the focused field: "ю" and "б" are the
            // separators the English layout has on those keys.
            for (let i = 0; i < fields.length; ++i) {
                fields[i].forceActiveFocus(Qt.TabFocusReason);
                fields[i].selectAll();
                // (The test's keyClick knows Latin keys only: a Cyrillic
                // letter goes in as the layout's key would put it.)
                for (const c of values[i]) {
                    if (c < "\u0080")
                        keyClick(c);
                    else
                        fields[i].insert(fields[i].cursorPosition, c);
                }
                compare(fields[i].text, values[i].replace(/[юЮ]/, ".").replace(/[бБ]/, ","));
            }
            // The drop-down's list, left by the focus, is gone.
            const list = findChild(page, "dropDownList");
            if (list)
                tryCompare(list, "visible", false);
            const view = item(page, "scrollView");
            const result = page.firstResult;
            verify(result, "a first result");
            const last = fields[fields.length - 1];
            last.forceActiveFocus(Qt.TabFocusReason);
            const before = result.text;
            keyClick(Qt.Key_Return);
            verify(result.text !== before, "calculated: " + result.text);
            waitForItemPolished(item(page, "column"));
            // (Brought into view once the lines, a column of their own, have
            // laid out: a frame later, when only they changed.)
            const topOfResult = () => result.mapToItem(view, 0, 0).y;
            tryVerify(() => topOfResult() >= 0 && topOfResult() + result.height <= view.height, 1000,
                      "the first result in view");
            verify(last.activeFocus, "the focus stays");

            Clipboard.setText("");
            keyClick(Qt.Key_C, Qt.ControlModifier | Qt.ShiftModifier);
            compare(Clipboard.text(), page.calculator.record);
            verify(Clipboard.text().indexOf(result.text.trim()) > 0, Clipboard.text());

            // The Menu key: the focused field's own menu.
            const fieldMenu = item(last, "contextMenu");
            keyClick(Qt.Key_Menu);
            tryCompare(fieldMenu, "opened", true);
            keyClick(Qt.Key_Escape);
            tryCompare(fieldMenu, "visible", false);
            tryCompare(last, "activeFocus", true);

            // Escape leaves the field, its text kept; the screen stays.
            const text = last.text;
            keyClick(Qt.Key_Escape);
            verify(!last.activeFocus, "out of the field");
            compare(last.text, text);
            compare(stackOf(app).depth, 2, "still on the screen");

            // Outside a field Shift+F10 opens the copy menu.
            keyClick(Qt.Key_F10, Qt.ShiftModifier);
            tryVerify(() => findChild(page, "copyMenu") && findChild(page, "copyMenu").opened);
            keyClick(Qt.Key_Escape);
            tryCompare(findChild(page, "copyMenu"), "visible", false);

            keyClick(data.back, data.back === Qt.Key_Left ? Qt.AltModifier : Qt.NoModifier);
            settle(app);
            compare(app.router.location, "/");
            compare(stackOf(app).depth, 1);
        }

        // The step shown is the step used. Through the window: the area 2,
        // "0.3" chosen in the list, then its field selected and typed over,
        // Tab, the angle 65, Return. The field, the table and the copied
        // record name one step; a text that is no step chooses none.
        function test_theStepShownIsTheStepUsed_data() {
            return [
                { tag: "0.5 typed", typed: "0.5", field: "0.5", step: "0.5", rows: 3, first: "2.0\tмм\t1.54\tмм" },
                { tag: "0,4 typed", typed: "0,4", field: "0.4", step: "0.4", rows: 4, first: "2.4\tмм\t1.28\tмм" },
                { tag: "0.7 typed", typed: "0.7", field: "0.7", step: "0.0", rows: 0 }
            ];
        }

        function test_theStepShownIsTheStepUsed(data) {
            const app = createTemporaryObject(appComponent, root);
            settle(app);
            keyClick(Qt.Key_2);
            settle(app);
            const page = stackOf(app).currentItem;
            typeInto(page, "areaField", "2");
            const dropDown = item(page, "stepDropDown");
            mouseClick(dropDown.field);
            const list = item(dropDown, "dropDownList");
            tryCompare(list, "opened", true);
            mouseClick(list.contentItem.itemAtIndex(2));
            tryCompare(list, "visible", false);
            compare(dropDown.text, "0.3");
            mouseClick(dropDown.field);
            tryCompare(list, "opened", true);
            dropDown.field.selectAll();
            for (const c of data.typed)
                keyClick(c);
            keyClick(Qt.Key_Tab);
            for (const c of "65")
                keyClick(c);
            keyClick(Qt.Key_Return);
            compare(item(page, "angleField").text, "65");
            compare(dropDown.text, data.field);
            const table = item(page, "resultTable");
            compare(table.rowCount, data.rows);
            const record = page.calculator.record.split("\n");
            verify(record.indexOf("Шаг по ширине, мм: " + data.step) > 0, record.join("\n"));
            if (data.rows > 0)
                compare(record[record.length - data.rows], data.first);
            else
                compare(record[record.length - 1], "Допустимые значения:");
        }

        // A screen opened by a touch takes no focus, so no on-screen keyboard
        // comes up uninvited; opened with the mouse it is ready for typing.
        function test_aTouchOpensAScreenWithoutTheFocus_data() {
            return [
                { tag: "touch", touch: true },
                { tag: "mouse", touch: false }
            ];
        }

        function test_aTouchOpensAScreenWithoutTheFocus(data) {
            const app = createTemporaryObject(appComponent, root);
            settle(app);
            const button = findChild(stackOf(app).currentItem, "menuButton3");
            if (data.touch) {
                const touch = touchEvent(button);
                touch.press(0, button, button.width / 2, button.height / 2).commit();
                touch.release(0, button, button.width / 2, button.height / 2).commit();
            } else {
                mouseClick(button);
            }
            settle(app);
            compare(app.router.location, "/sdefekta");
            const field = findChild(stackOf(app).currentItem, "areaField");
            wait(50);
            compare(field.activeFocus, !data.touch);
        }

        function test_controlQClosesTheProgram() {
            const app = createTemporaryObject(appComponent, root);
            settle(app);
            const spy = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: \"quitRequested\" }", testCase);
            spy.target = app;
            keyClick(Qt.Key_2);
            settle(app);
            keyClick(Qt.Key_Q, Qt.ControlModifier);
            compare(spy.count, 1);
        }

        function test_menuButtonsTakeTheFocus() {
            const app = createTemporaryObject(appComponent, root);
            settle(app);
            const menu = stackOf(app).currentItem;
            keyClick(Qt.Key_Tab);
            const first = findChild(menu, "menuButton1");
            tryCompare(first, "activeFocus", true);
            verify(first.visualFocus, "the focus shows");
            keyClick(Qt.Key_Tab);
            tryCompare(findChild(menu, "menuButton2"), "activeFocus", true);
            keyClick(Qt.Key_Tab, Qt.ShiftModifier);
            tryCompare(first, "activeFocus", true);
            keyClick(Qt.Key_Return);
            settle(app);
            compare(app.router.location, "/ekvivalentarea");
        }

        // A press focuses a menu button, as a click does a Controls button,
        // without showing it; released off the button it opens nothing.
        function test_aPressFocusesWithoutShowingIt() {
            const app = createTemporaryObject(appComponent, root);
            settle(app);
            const button = findChild(stackOf(app).currentItem, "menuButton2");
            mousePress(button);
            tryCompare(button, "activeFocus", true);
            verify(!button.visualFocus, "a pressed button shows no focus");
            verify(button.pressed);
            mouseMove(button, -20, -20);
            verify(!button.pressed, "off the button");
            mouseRelease(button, -20, -20);
            compare(app.router.location, "/");
            keyClick(Qt.Key_Tab);
            tryCompare(findChild(stackOf(app).currentItem, "menuButton3"), "visualFocus", true);
        }

        // Space, Return and Enter press the button that holds the keyboard's
        // focus, of every kind, and only that button: on "Назад в меню" they
        // leave the screen without calculating, on "Рассчитать" they
        // calculate once. Return and Enter in a field still calculate.
        function test_keysPressTheFocusedButton_data() {
            const rows = [];
            const keys = [["Space", Qt.Key_Space], ["Return", Qt.Key_Return], ["Enter", Qt.Key_Enter]];
            for (const [name, key] of keys) {
                rows.push({ tag: "menu button, " + name, screen: "/", target: "menuButton3", key: key,
                            location: "/sdefekta", calculations: 0 });
                // One Shift+Tab from the first field, where the screen opens.
                rows.push({ tag: "Назад в меню, " + name, screen: "/ekvivalentarea", target: "backButton", key: key,
                            byTab: true, location: "/", calculations: 0 });
                rows.push({ tag: "Рассчитать, " + name, screen: "/ekvivalentarea", target: "calculateButton", key: key,
                            location: "/ekvivalentarea", calculations: 1 });
            }
            // The entry highlighted by typing into the drop-down's field.
            for (const [name, key] of keys.slice(0, 2)) {
                rows.push({ tag: "drop-down entry, " + name, screen: "/podborzarubki", target: "dropDownField", key: key,
                            typed: "0.3", location: "/podborzarubki", calculations: 0, chosen: 2 });
            }
            for (const [name, key] of keys.slice(1)) {
                rows.push({ tag: "field, " + name, screen: "/ekvivalentarea", target: "widthField", key: key,
                            location: "/ekvivalentarea", calculations: 1 });
            }
            return rows;
        }

        function test_keysPressTheFocusedButton(data) {
            const app = createTemporaryObject(appComponent, root);
            settle(app);
            if (data.screen !== "/") {
                app.router.navigateTo(data.screen);
                settle(app);
            }
            const page = stackOf(app).currentItem;
            const calculate = findChild(page, "calculateButton");
            if (data.calculations > 0) {
                typeInto(page, "angleField", "45");
                typeInto(page, "heightField", "2");
                typeInto(page, "widthField", "1.5");
            }
            if (data.typed)
                typeInto(page, data.target, data.typed);
            const target = item(page, data.target);
            if (data.byTab) {
                tryVerify(() => findChild(page, "angleField").activeFocus);
                keyClick(Qt.Key_Tab, Qt.ShiftModifier);
            } else if (!data.typed) {
                target.forceActiveFocus(Qt.TabFocusReason);
            }
            tryCompare(target, "activeFocus", true);
            const calculations = calculate ? createTemporaryQmlObject("import QtTest; SignalSpy { signalName: \"clicked\" }", testCase) : null;
            if (calculations)
                calculations.target = calculate;
            const dropDown = findChild(page, "stepDropDown");
            const reports = dropDown ? createTemporaryQmlObject("import QtTest; SignalSpy { signalName: \"reported\" }", testCase) : null;
            if (reports)
                reports.target = dropDown;

            keyClick(data.key);
            settle(app);
            compare(app.router.location, data.location);
            if (data.location === "/")
                compare(stackOf(app).depth, 1, "the calculator is gone");
            if (calculations)
                compare(calculations.count, data.calculations, "calculations");
            if (data.calculations > 0)
                compare(item(page, "areaResult").text, " 5.04 мм² ");
            if (data.chosen !== undefined) {
                compare(reports.count, 1);
                compare(reports.signalArguments[0][0], data.chosen);
                compare(dropDown.text, "0.3");
                tryCompare(item(dropDown, "dropDownList"), "visible", false);
            } else if (reports) {
                compare(reports.count, 0);
            }
        }

        // A key presses a button on its release. Held down on "Назад в
        // меню", it leaves the screen only once lifted, and the release is
        // spent there: the menu's button that opened the screen has the
        // focus again and takes nothing of it; nor would it take a release
        // whose press it did not have.
        function test_aButtonPressesOnTheRelease_data() {
            return [
                { tag: "Space", key: Qt.Key_Space },
                { tag: "Return", key: Qt.Key_Return },
                { tag: "Enter", key: Qt.Key_Enter }
            ];
        }

        function test_aButtonPressesOnTheRelease(data) {
            const app = createTemporaryObject(appComponent, root);
            settle(app);
            const opener = findChild(stackOf(app).currentItem, "menuButton2");
            opener.forceActiveFocus(Qt.TabFocusReason);
            keyPress(data.key);
            compare(app.router.location, "/", "not on the press");
            keyRelease(data.key);
            settle(app);
            compare(app.router.location, "/podborzarubki");
            const back = item(stackOf(app).currentItem, "backButton");
            back.forceActiveFocus(Qt.TabFocusReason);
            keyPress(data.key);
            settle(app);
            compare(app.router.location, "/podborzarubki", "not on the press");
            verify(back.down, "held down, it shows pressed");
            keyRelease(data.key);
            settle(app);
            compare(app.router.location, "/");
            tryCompare(opener, "activeFocus", true);
            verify(!opener.pressed);
            keyRelease(data.key);
            settle(app);
            compare(app.router.location, "/", "a release without its press");
            compare(stackOf(app).depth, 1);
        }

        // Space in the drop-down's field is a blank typed while no entry of an
        // open list is highlighted to take it.
        function test_spaceWithoutAHighlightedEntryIsABlank() {
            const app = createTemporaryObject(appComponent, root);
            settle(app);
            app.router.navigateTo("/podborzarubki");
            settle(app);
            const page = stackOf(app).currentItem;
            const dropDown = item(page, "stepDropDown");
            typeInto(page, "dropDownField", "9");
            compare(dropDown.highlightedIndex, -1);
            keyClick(Qt.Key_Space);
            compare(dropDown.text, "9 ");
            verify(item(dropDown, "dropDownList").visible, "nothing was chosen");
        }

        // The focus moving down a screen taller than the window scrolls it.
        function test_tabScrollsTheFocusedFieldIntoView() {
            const page = makePage(podborZarubki);
            page.height = 400;
            const view = item(page, "scrollView");
            mouseClick(item(page, "areaField"));
            for (let i = 0; i < 10 && !item(page, "angleField").activeFocus; ++i)
                keyClick(Qt.Key_Tab);
            const field = item(page, "angleField");
            verify(field.activeFocus, "the angle field has the focus");
            const top = field.mapToItem(view, 0, 0).y;
            verify(top >= 0 && top + field.height <= view.height, "in view: " + top);
        }
    }
}
