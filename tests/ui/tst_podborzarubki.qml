import QtQuick
import QtTest
import Ekhometron
import Ekhometron.Testing

// The notch-size screen driven through its real fields, drop-down and
// button: what it shows first, the worked example, the drop-down's choices
// by the mouse and the keys, a table far longer than the window, the table
// copied, and the drop-down and the table as a screen reader finds them.
Item {
    id: root

    width: 560
    height: 1000

    CurveTestCase {
        id: testCase

        pageComponent: screen
        name: "PodborZarubkiPage"

        Component {
            id: screen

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

        // A screen reader stops listening after each test.
        function cleanup() {
            Accessibility.setListening(false);
        }

        function settle(app) {
            tryVerify(() => !stackOf(app).busy && stackOf(app).currentItem.visible, 5000);
            waitForItemPolished(findChild(stackOf(app).currentItem, "column"));
        }

        function dropDown(page) {
            return item(page, "stepDropDown");
        }

        function list(page) {
            return item(dropDown(page), "dropDownList");
        }

        // Opens the list with a tap on the field and taps the entry.
        function chooseStep(page, index) {
            const box = dropDown(page);
            reveal(page, box);
            mouseClick(box.field);
            tryCompare(list(page), "opened", true);
            const entry = list(page).contentItem.itemAtIndex(index);
            verify(entry, "entry " + index);
            mouseClick(entry);
            tryCompare(list(page), "visible", false);
        }

        function press(page) {
            const button = item(page, "calculateButton");
            reveal(page, button);
            mouseClick(button);
            waitForItemPolished(item(page, "column"));
        }

        function resultLine(page) {
            return item(page, "resultLine").text;
        }

        // The rows of the table as the page shows them: the four column texts
        // of every block that is drawn, split into lines.
        function shownRows(page) {
            const table = item(page, "resultTable");
            const rows = [];
            for (let b = 0; b * table.rowsPerBlock < table.rowCount; ++b) {
                const block = findChild(table, "tableBlock" + b);
                if (!block.shown)
                    continue;
                const columns = [];
                for (let c = 0; c < 4; ++c)
                    columns.push(findChild(block, "tableColumn" + c).text.split("\n"));
                for (let r = 0; r < columns[0].length; ++r)
                    rows.push([block.firstRow + r, columns[0][r], columns[1][r], columns[2][r], columns[3][r]].join(" "));
            }
            return rows;
        }

        // The items stand in this order, top to bottom (a table without rows
        // takes no room, and the column then leaves it out).
        function verifyOrder(page) {
            const order = ["backButton", "titleText", "inputHeading", "areaInstruction", "areaField",
                "stepInstruction", "stepToolInstruction", "stepDropDown", "angleInstruction", "angleField",
                "resultHeading", "conversionInstruction", "resultLine", "allowedCaption", "columnHeader",
                "resultTable", "calculateButton"];
            const top = name => item(page, name).mapToItem(page, 0, 0).y;
            for (let i = 1; i < order.length; ++i)
                verify(top(order[i]) >= top(order[i - 1]) + item(page, order[i - 1]).height,
                       order[i] + " below " + order[i - 1]);
        }

        function test_firstDisplay() {
            const page = makePage();
            const texts = {};
            for (const name of ["titleText", "inputHeading", "areaInstruction", "stepInstruction",
                    "stepToolInstruction", "angleInstruction", "resultHeading", "conversionInstruction",
                    "resultLine", "allowedCaption", "columnHeader"])
                texts[name] = item(page, name).text;
            compare(texts, {
                titleText: "Подбор размеров \"зарубки\" для изготовления настроечного образца по известной эквивалентной площади и углу ввода ПЭП. (Коэффициенты по ГОСТ Р 55724-2013) ",
                inputHeading: "Исходные данные:",
                areaInstruction: "Введите эквивалентную площадь (площадь плоскодонного отверстия) в мм²",
                stepInstruction: "Выберите шаг для ширины \"зарубки\" в мм от 0.1 до 0.5.",
                stepToolInstruction: "Для удобства при изготовлении исходя из имеющегося инструмента",
                angleInstruction: "Введите угол ввода ПЭП в градусах. От 38 до 75 градусов.",
                resultHeading: "Результат:",
                conversionInstruction: "Преобразуем эквивалентную площадь (площадь плоскодонного отверстия) в площадь \"зарубки\" с помощью коэффицента",
                resultLine: "s/N = 0.0 / 0.0 = 0.0 мм²",
                allowedCaption: "Допустимые значения:",
                columnHeader: "Ширина:      Высота:  "
            });
            compare(item(page, "areaField").text, "");
            compare(item(page, "angleField").text, "");
            compare(dropDown(page).text, " ", "the drop-down's field holds one blank");
            compare(item(dropDown(page), "dropDownLabel").text, "Шаг по ширине");
            compare(dropDown(page).field.Accessible.name, "Шаг по ширине");
            const table = item(page, "resultTable");
            compare(table.rowCount, 0);
            compare(table.height, 0, "a table without rows takes no room");
        }

        function test_theStepsOfTheDropDown() {
            const page = makePage();
            reveal(page, dropDown(page));
            mouseClick(dropDown(page).field);
            tryCompare(list(page), "opened", true);
            const labels = [];
            for (let i = 0; i < 5; ++i)
                labels.push(list(page).contentItem.itemAtIndex(i).text);
            compare(labels, ["0.1", "0.2", "0.3", "0.4", "0.5"]);
            compare(dropDown(page).highlightedIndex, -1, "no initial choice");
            mouseClick(list(page).contentItem.itemAtIndex(3));
            tryCompare(list(page), "visible", false);
            compare(dropDown(page).text, "0.4", "the chosen entry's text fills the field");
        }

        function test_workedExample() {
            const page = makePage();
            typeInto(page, "areaField", "2");
            chooseStep(page, 0);
            compare(resultLine(page), "s/N = 0.0 / 0.0 = 0.0 мм²", "choosing does not calculate");
            typeInto(page, "angleField", "65");
            press(page);
            compare(resultLine(page), "s/N = 2.0 / 0.65 = 3.08 мм²");
            compare(shownRows(page), [
                "0 2.4 мм 1.28 мм", "1 2.3 мм 1.34 мм", "2 2.2 мм 1.4 мм", "3 2.1 мм 1.47 мм",
                "4 2.0 мм 1.54 мм", "5 1.9 мм 1.62 мм", "6 1.8 мм 1.71 мм", "7 1.7 мм 1.81 мм",
                "8 1.6 мм 1.93 мм", "9 1.5 мм 2.05 мм", "10 1.4 мм 2.2 мм", "11 1.3 мм 2.37 мм",
                "12 1.2 мм 2.57 мм", "13 1.1 мм 2.8 мм", "14 1.0 мм 3.08 мм", "15 0.9 мм 3.42 мм"
            ]);
            verifyOrder(page);

            // Another step changes nothing until the next press, which empties
            // the table before it fills it again.
            chooseStep(page, 4);
            compare(resultLine(page), "s/N = 2.0 / 0.65 = 3.08 мм²");
            compare(item(page, "resultTable").rowCount, 16);
            press(page);
            compare(shownRows(page), ["0 2.0 мм 1.54 мм", "1 1.5 мм 2.05 мм", "2 1.0 мм 3.08 мм"]);

            // New pairs in as many rows as before: the new ones are shown.
            typeInto(page, "angleField", "61");
            typeInto(page, "areaField", "0.6");
            press(page);
            compare(shownRows(page), ["0 1.0 мм 1.0 мм", "1 0.5 мм 2.0 мм"]);
            typeInto(page, "areaField", "0.3");
            press(page);
            compare(shownRows(page), ["0 1.0 мм 0.5 мм", "1 0.5 мм 1.0 мм"]);
        }

        function test_theTableIsDrawnInTheBorderColour() {
            const page = makePage();
            typeInto(page, "areaField", "2");
            chooseStep(page, 0);
            typeInto(page, "angleField", "65");
            press(page);
            const table = item(page, "resultTable");
            compare(table.width, 161);
            compare(table.height, 16 * table.rowHeight + 1);
            reveal(page, table);
            waitForRendering(table);
            // The table draws on whole pixels wherever the column puts it.
            const corner = table.mapToItem(root, 0, 0);
            const left = Math.round(corner.x);
            const top = Math.round(corner.y);
            const image = grabImage(root);
            const border = Qt.color("#036A99");
            const at = (x, y) => Qt.colorEqual(image.pixel(left + x, top + y), border);
            // The lines around and between the cells, and inside a cell none.
            const middle = Math.floor(table.rowHeight / 2);
            for (const x of [0, 50, 80, 130, 160]) {
                verify(at(x, middle), "vertical line at " + x);
                verify(x === 160 || !at(x + 1, middle), "one pixel wide at " + x);
            }
            for (let r = 0; r <= 16; ++r) {
                verify(at(45, r * table.rowHeight), "line above row " + r);
                verify(r === 16 || !at(45, r * table.rowHeight + 1), "one pixel high above row " + r);
            }
            verify(!at(161, middle), "nothing right of the table");
        }

        function test_stopsEmptyTheTable_data() {
            return [
                { tag: "angle off the curve", area: "2", angle: "5", line: "s/N = 2.0 / 0.0 = Infinity мм²" },
                { tag: "above the ceiling", area: "9999.95", angle: "75", line: "s/N = 9999.95 / 1.0 = 9999.95 мм²" },
            ];
        }

        // A walk that cannot run: the result line says why, the table is empty.
        function test_stopsEmptyTheTable(data) {
            const page = makePage();
            // A complete calculation first, then the one that stops.
            typeInto(page, "areaField", "2");
            chooseStep(page, 0);
            typeInto(page, "angleField", "65");
            press(page);
            compare(item(page, "resultTable").rowCount, 16);

            typeInto(page, "areaField", data.area);
            typeInto(page, "angleField", data.angle);
            press(page);
            compare(resultLine(page), data.line);
            compare(item(page, "resultTable").rowCount, 0);
            compare(item(page, "resultTable").height, 0);
        }

        function test_withoutEveryInputNothingChanges_data() {
            return [
                { tag: "no step chosen", area: "2", step: -1, angle: "45", input: "dropDownField" },
                { tag: "area field empty", area: "", step: 0, angle: "45", input: "areaField" },
                { tag: "angle field empty", area: "2", step: 0, angle: "", input: "angleField" },
            ];
        }

        // A field that cannot be read, or no step chosen: the worked example's
        // line and table stand, and the operator is sent to that field.
        function test_withoutEveryInputNothingChanges(data) {
            const page = makePage();
            typeInto(page, "areaField", "2");
            chooseStep(page, 0);
            typeInto(page, "angleField", "65");
            press(page);

            typeInto(page, "areaField", data.area);
            if (data.step >= 0) {
                chooseStep(page, data.step);
            } else {
                // Text that matches no entry, then Enter: the drop-down reports no choice.
                typeInto(page, "dropDownField", "7");
                keyClick(Qt.Key_Return);
                tryCompare(list(page), "visible", false);
            }
            typeInto(page, "angleField", data.angle);
            press(page);
            compare(resultLine(page), "s/N = 2.0 / 0.65 = 3.08 мм²");
            compare(item(page, "resultTable").rowCount, 16);
            verify(item(page, data.input).activeFocus, data.input + " has the focus");
            verify(data.step >= 0 || dropDown(page).error, "the drop-down says there is no choice");
        }

        // Typing only highlights, the list kept whole; what the field holds
        // when it is left, or takes Return, is the choice: an entry's label
        // (a comma read as a point) or no choice at all.
        function test_typingHighlightsAndTheFieldSettles() {
            const page = makePage();
            const box = dropDown(page);
            typeInto(page, "dropDownField", "0.");
            verify(list(page).visible, "typing opens the list");
            compare(list(page).contentItem.count, 5, "the list stays whole");
            compare(box.highlightedIndex, 0);
            verify(list(page).contentItem.itemAtIndex(0).highlighted);
            // Left while it holds no entry's label: no choice.
            typeInto(page, "areaField", "2");
            tryCompare(list(page), "visible", false);
            compare(box.text, "0.");
            typeInto(page, "angleField", "65");
            press(page);
            compare(resultLine(page), "s/N = 0.0 / 0.0 = 0.0 мм²");
            verify(box.field.activeFocus, "no choice: the drop-down has the focus");

            typeInto(page, "dropDownField", "0,5");
            keyClick(Qt.Key_Return);
            compare(box.text, "0.5");
            tryCompare(list(page), "visible", false);
            press(page);
            compare(resultLine(page), "s/N = 2.0 / 0.65 = 3.08 мм²");
            compare(shownRows(page), ["0 2.0 мм 1.54 мм", "1 1.5 мм 2.05 мм", "2 1.0 мм 3.08 мм"]);

            // A press that takes no focus from the field calculates on what
            // the field shows.
            typeInto(page, "dropDownField", "0,1");
            item(page, "calculateButton").clicked();
            compare(box.text, "0.1");
            compare(resultLine(page), "s/N = 2.0 / 0.65 = 3.08 мм²");
            compare(item(page, "resultTable").rowCount, 16);

            // "5" is no label, though it highlights "0.5": no choice, and
            // the table stands.
            typeInto(page, "dropDownField", "5");
            compare(box.highlightedIndex, 4);
            keyClick(Qt.Key_Return);
            compare(box.text, "5");
            press(page);
            compare(item(page, "resultTable").rowCount, 16);
        }

        // Down opens the list with the chosen entry (or the first)
        // highlighted, Up and Down move it, Return and Space choose, Escape
        // closes and keeps the choice. The list stays within the window:
        // below the field where it fits, else above, else scrolling.
        function test_theListByKeysInAnyWindow_data() {
            return [
                { tag: "560x860, field at the top", width: 560, height: 860, at: 0, below: true, scrolls: false },
                { tag: "400x600, field at the bottom", width: 400, height: 600, at: 1, below: false, scrolls: false },
                { tag: "320x400, field in the middle", width: 320, height: 400, at: 0.5, below: true, scrolls: true }
            ];
        }

        function test_theListByKeysInAnyWindow(data) {
            // The window itself at that size, the screen filling it.
            const window = root.Window.window;
            const size = [window.width, window.height];
            window.width = data.width;
            window.height = data.height;
            const page = makePage();
            page.width = data.width;
            page.height = data.height;
            waitForItemPolished(item(page, "column"));
            try {
                listByKeys(page, data);
            } finally {
                window.width = size[0];
                window.height = size[1];
            }
        }

        function listByKeys(page, data) {
            const box = dropDown(page);
            // The field where the screen is scrolled to: `at` 0 the top of the
            // view, 1 its bottom.
            const view = item(page, "scrollView");
            const inContent = box.mapToItem(view.contentItem, 0, 0).y;
            view.contentY = inContent - data.at * (view.height - box.height);
            waitForItemPolished(box);
            const fieldTop = box.mapToItem(null, 0, 0).y;
            box.field.forceActiveFocus(Qt.TabFocusReason);
            keyClick(Qt.Key_Down);
            tryCompare(list(page), "opened", true);
            compare(box.highlightedIndex, 0, "the first entry");
            const entries = list(page).contentItem;
            const top = list(page).contentItem.mapToItem(null, 0, 0).y;
            const bottom = top + entries.height;
            verify(top >= 0 && bottom <= data.height, "within the window: " + top + " to " + bottom);
            compare(top > fieldTop, data.below, "below the field");
            compare(entries.height < entries.contentHeight, data.scrolls, "scrolls");
            keyClick(Qt.Key_Down);
            keyClick(Qt.Key_Down);
            keyClick(Qt.Key_Down);
            keyClick(Qt.Key_Up);
            compare(box.highlightedIndex, 2);
            // The highlighted entry is shown, inside the list.
            const entry = entries.itemAtIndex(2);
            const entryTop = entry.mapToItem(entries, 0, 0).y;
            verify(entryTop >= 0 && entryTop + entry.height <= entries.height + 0.5, "entry in the list: " + entryTop);
            keyClick(Qt.Key_Return);
            compare(box.text, "0.3");
            tryCompare(list(page), "visible", false);

            // Opened again: the chosen entry; Escape keeps the choice.
            keyClick(Qt.Key_Down);
            tryCompare(list(page), "opened", true);
            compare(box.highlightedIndex, 2);
            keyClick(Qt.Key_Down);
            keyClick(Qt.Key_Escape);
            tryCompare(list(page), "visible", false);
            compare(box.text, "0.3");
            verify(box.field.activeFocus, "the field keeps the focus");
            keyClick(Qt.Key_Up);
            tryCompare(list(page), "opened", true);
            keyClick(Qt.Key_Up);
            keyClick(Qt.Key_Space);
            compare(box.text, "0.2");
        }

        // The point of the calculation on the curve under the table (the
        // angle as a decimal, N in no box of its own); none off the curve.
        function test_thePointOnTheCurve() {
            verifyThePoint(makePage(), {
                fields: { areaField: "2", angleField: "65" }, step: 0,
                angle: "65.0", n: "0.65", box: "", offCurve: { angleField: "7" }
            });
        }

        function test_enterInTheAngleFieldCalculates() {
            const page = makePage();
            typeInto(page, "areaField", "2");
            chooseStep(page, 0);
            typeInto(page, "angleField", "65");
            keyClick(Qt.Key_Return);
            compare(resultLine(page), "s/N = 2.0 / 0.65 = 3.08 мм²");
        }

        function test_aTableFarLongerThanTheWindow() {
            const page = makePage();
            typeInto(page, "areaField", "9999.94");
            chooseStep(page, 0);
            typeInto(page, "angleField", "75");
            press(page);
            const table = item(page, "resultTable");
            compare(table.rowCount, 915);
            compare(table.height, 915 * table.rowHeight + 1, "the table keeps its full height");
            compare(shownRows(page)[0], "0 141.4 мм 70.72 мм");

            // Scrolled to the end, the last rows are drawn.
            const view = item(page, "scrollView");
            view.contentY = view.contentHeight - view.height;
            const rows = shownRows(page);
            compare(rows[rows.length - 1], "914 50.0 мм 200.0 мм");
            compare(rows[rows.length - 2], "913 50.1 мм 199.6 мм");
            verify(!findChild(table, "tableBlock0").shown, "the top is far out of view");
        }

        // For a spreadsheet the table's numbers take the system's decimal
        // separator; the record keeps the screen's digits.
        function test_copyTheTable() {
            const page = makePage();
            typeInto(page, "areaField", "2");
            item(page, "stepDropDown").choose(0);
            typeInto(page, "angleField", "65");
            press(page);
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

        // Space and Return on the entry highlighted by typing into the
        // drop-down's field choose it, and press no button: the screen stays
        // and nothing is calculated.
        function test_keysChooseTheHighlightedEntry_data() {
            return [
                { tag: "Space", key: Qt.Key_Space },
                { tag: "Return", key: Qt.Key_Return }
            ];
        }

        function test_keysChooseTheHighlightedEntry(data) {
            const app = createTemporaryObject(appComponent, root);
            settle(app);
            app.router.navigateTo("/podborzarubki");
            settle(app);
            const page = stackOf(app).currentItem;
            typeInto(page, "dropDownField", "0.3");
            tryCompare(item(page, "dropDownField"), "activeFocus", true);
            const calculations = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: \"clicked\" }", testCase);
            calculations.target = item(page, "calculateButton");
            const box = dropDown(page);
            const reports = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: \"reported\" }", testCase);
            reports.target = box;

            keyClick(data.key);
            settle(app);
            compare(app.router.location, "/podborzarubki");
            compare(calculations.count, 0, "calculations");
            compare(reports.count, 1);
            compare(reports.signalArguments[0][0], 2);
            compare(box.text, "0.3");
            tryCompare(list(page), "visible", false);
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
            const page = makePage();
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

        // The entries a screen reader finds in the window, and of them those it is told are showing.
        function listEntries(item) {
            return Accessibility.windowTree(item).filter(c => c.role === "ListItem");
        }

        function test_widthStepIsAComboBox() {
            const page = makePage();
            const dropDown = item(page, "stepDropDown");
            const list = item(dropDown, "dropDownList");
            const combo = Accessibility.describe(dropDown);
            compare(combo.role, "ComboBox");
            compare(combo.name, "Шаг по ширине");
            // Closed: the combo box holds its field, and no entry shows anywhere.
            compare(Accessibility.children(dropDown).map(c => c.role), ["EditableText"]);
            compare(listEntries(dropDown).filter(e => !e.invisible).length, 0);

            // Open: the five entries, once each, where they stand on the screen.
            verify(Accessibility.press(dropDown), "the combo box opens its list");
            tryCompare(list, "opened", true);
            const entries = listEntries(dropDown);
            compare(entries.map(e => e.name), ["0.1", "0.2", "0.3", "0.4", "0.5"]);
            verify(entries.every(e => !e.invisible && e.actions.indexOf("Press") >= 0), JSON.stringify(entries));
            const second = entries[1].rect;
            const drawn = item(list.contentItem, "dropDownEntry1");
            const drawnAt = drawn.mapToItem(root, 0, 0);
            fuzzyCompare(second.x, drawnAt.x, 1);
            fuzzyCompare(second.y, drawnAt.y, 1);
            compare(second.width, drawn.width);
            compare(second.height, drawn.height);

            // A click where the screen reader says "0.2" is chooses it.
            mouseClick(root, second.x + second.width / 2, second.y + second.height / 2);
            compare(dropDown.text, "0.2");
            tryCompare(list, "visible", false);
            compare(listEntries(dropDown).filter(e => !e.invisible).length, 0);

            // The press action on an entry chooses it, as a tap does.
            verify(Accessibility.press(dropDown));
            tryCompare(list, "opened", true);
            const reported = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: \"reported\" }", testCase);
            reported.target = dropDown;
            verify(Accessibility.press(item(list.contentItem, "dropDownEntry2")));
            compare(dropDown.text, "0.3");
            compare(reported.count, 1);
            compare(reported.signalArguments[0][0], 2);
            tryCompare(list, "visible", false);
        }

        function test_tableReadsAsATable() {
            const page = makePage();
            typeInto(page, "areaField", "2");
            item(page, "stepDropDown").choose(0);
            typeInto(page, "angleField", "65");
            mouseClick(item(page, "calculateButton"));
            const table = item(page, "resultTable");
            const described = Accessibility.describe(table);
            compare(described.role, "Table");
            compare(described.name, "Допустимые значения");
            // The name is the table's own: a new one is what a screen reader reads.
            compare(table.name, "Допустимые значения");
            table.name = "Подобранные размеры";
            compare(Accessibility.describe(table).name, "Подобранные размеры");
            table.name = "Допустимые значения";
            compare(Accessibility.windowTree(table).filter(c => c.role === "Table").length, 1);

            // Width, unit, height, unit; the two values under their headers.
            const read = Accessibility.table(table);
            compare(read.rowCount, 16);
            compare(read.columnCount, 4);
            compare(read.headers, [["Ширина:"], [], ["Высота:"], []]);
            // The headers first, then the cells row by row.
            compare(read.childCount, 2 + 16 * 4);
            compare(Accessibility.children(table).slice(0, 3).map(c => c.role + " " + c.name),
                    ["ColumnHeader Ширина:", "ColumnHeader Высота:", "Cell 2.4"]);

            const cases = [[0, 0, "2.4"], [0, 1, "мм"], [0, 2, "1.28"], [0, 3, "мм"], [9, 0, "1.5"], [15, 2, "3.42"]];
            for (const [row, column, name] of cases) {
                const cell = Accessibility.cellAt(table, row, column);
                const which = "cell " + row + ", " + column;
                compare(cell.role, "Cell", which);
                compare(cell.name, name, which);
                compare([cell.row, cell.column], [row, column], which);
                verify(cell.parentIsTable, which);
                compare(cell.index, 2 + row * 4 + column, which);
                // Where the table draws it, and found there.
                const drawnAt = table.mapToItem(root, table.columnEdges[column], row * table.rowHeight);
                fuzzyCompare(cell.rect.x, drawnAt.x, 1, which);
                fuzzyCompare(cell.rect.y, drawnAt.y, 1, which);
                compare(cell.rect.width, table.columnEdges[column + 1] - table.columnEdges[column], which);
                compare(cell.rect.height, table.rowHeight, which);
                verify(cell.foundAtItsPlace, which);
            }
            for (const [row, column] of [[-1, 0], [16, 0], [0, 4], [0, -1]])
                compare(Object.keys(Accessibility.cellAt(table, row, column)).length, 0, row + ", " + column);

            // Fewer rows while a screen reader listens: the table says so, and
            // nothing reaches the output.
            failOnWarning(/./);
            Accessibility.setListening(true);
            item(page, "stepDropDown").choose(4);
            mouseClick(item(page, "calculateButton"));
            const fewer = Accessibility.table(table);
            verify(fewer.rowCount > 0 && fewer.rowCount < 16, fewer.rowCount);
            compare(fewer.childCount, 2 + fewer.rowCount * 4);
            compare(Accessibility.cellAt(table, fewer.rowCount - 1, 3).name, "мм");
            compare(Object.keys(Accessibility.cellAt(table, fewer.rowCount, 0)).length, 0);

            // No rows (a single digit of the angle is off the curve): a table
            // of none, its headers still there.
            typeInto(page, "angleField", "5");
            mouseClick(item(page, "calculateButton"));
            compare(Accessibility.table(table).rowCount, 0);
            compare(Accessibility.children(table).map(c => c.name), ["Ширина:", "Высота:"]);
        }
    }
}
