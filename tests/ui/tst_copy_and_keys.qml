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

        function test_copyTheWholeCalculation() {
            const page = makePage(sdefekta);
            calculate(page, { areaField: "2", differenceField: "6" });
            compare(copy(page, item(page, "detectedAreaResult"), "right click", "copyCalculationItem"), [
                "Расчёт эквивалентной площади дефекта, выраженной в децибелах.",
                "Исходные данные:",
                "Введите эквивалентную площадь искомого дефекта (чувствительность контроля) в мм²",
                "2",
                "Введите разницу в децибелах между искомым и обнаруженным дефектом",
                "6",
                "Результат:",
                "Sрасчет = Sисходн * 10 (степень-(dA/20)) =",
                "= 2.0 * 10 (степень-(6.0/20)) =",
                "Размер обнаруженного дефекта, мм²",
                "3.9905 мм²"
            ].join("\n"));
        }

        // The coefficient block reads as one sentence; off the curve it is left out.
        function test_copyTheCoefficientBlock() {
            const page = makePage(ekvivalentarea);
            calculate(page, { angleField: "45", heightField: "2", widthField: "1.5" });
            const record = copy(page, item(page, "areaResult"), "right click", "copyCalculationItem").split("\n");
            const at = record.indexOf("Введите ширину \"зарубки\" b в мм");
            compare(record.slice(at, at + 8), [
                "Введите ширину \"зарубки\" b в мм",
                "1.5",
                "Углу 45 ° соответствует коэффициент 1.68",
                "согласно рисунка 22 ГОСТ Р 55724-2013",
                "Результат:",
                "Эквивалентная площадь \"зарубки\":",
                "Sп = N * b * h = 1.68 * 1.5 * 2.0 =",
                "5.04 мм²"
            ]);
            typeInto(page, "angleField", "4");
            mouseClick(item(page, "calculateButton"));
            const offCurve = copy(page, item(page, "areaResult"), "right click", "copyCalculationItem");
            verify(offCurve.indexOf("Углу") < 0, offCurve);
        }

        function test_copyTheTable() {
            const page = makePage(podborZarubki);
            typeInto(page, "areaField", "2");
            item(page, "stepDropDown").choose(0);
            typeInto(page, "angleField", "65");
            mouseClick(item(page, "calculateButton"));
            const rows = copy(page, item(page, "resultTable"), "right click", "copyResultItem").split("\n");
            compare(rows.length, 16);
            compare(rows[0], "2.4\tмм\t1.28\tмм");
            compare(rows[15], "0.9\tмм\t3.42\tмм");
            const record = copy(page, item(page, "resultLine"), "press and hold", "copyCalculationItem").split("\n");
            verify(record.indexOf("Шаг по ширине: 0.1") > 0, record.join("\n"));
            verify(record.indexOf("s/N = 2.0 / 0.65 = 3.08 мм²") > 0, record.join("\n"));
            compare(record.slice(-16), rows);
        }

        function settle(app) {
            tryVerify(() => !stackOf(app).busy && stackOf(app).currentItem.visible, 5000);
            waitForItemPolished(findChild(stackOf(app).currentItem, "column"));
        }

        function test_keysOpenAndLeaveTheCalculators_data() {
            return [
                { tag: "1, Escape", key: Qt.Key_1, location: "/ekvivalentarea", back: Qt.Key_Escape, modifiers: Qt.NoModifier },
                { tag: "3, Alt+Left", key: Qt.Key_3, location: "/sdefekta", back: Qt.Key_Left, modifiers: Qt.AltModifier },
                { tag: "6, Escape", key: Qt.Key_6, location: "/snellius", back: Qt.Key_Escape, modifiers: Qt.NoModifier }
            ];
        }

        function test_keysOpenAndLeaveTheCalculators(data) {
            const app = createTemporaryObject(appComponent, root);
            settle(app);
            keyClick(data.key);
            settle(app);
            compare(app.router.location, data.location);
            // A digit typed into a field stays in the field.
            const field = findChild(stackOf(app).currentItem, "angleField") || findChild(stackOf(app).currentItem, "areaField")
                || findChild(stackOf(app).currentItem, "alpha1Field");
            mouseClick(field);
            keyClick(Qt.Key_4);
            compare(app.router.location, data.location);
            keyClick(data.back, data.modifiers);
            settle(app);
            compare(app.router.location, "/");
            compare(stackOf(app).depth, 1);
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
                // One Tab from the top of the screen.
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
                keyClick(Qt.Key_Tab);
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
