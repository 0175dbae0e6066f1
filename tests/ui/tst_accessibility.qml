import QtQuick
import QtTest
import Ekhometron
import Ekhometron.Testing

// What a screen reader finds: every button answers the press action, the
// width step is a combo box whose open list holds its entries, the result
// table is a table of cells under their headers.
Item {
    id: root

    width: 560
    height: 1600

    Component {
        id: appComponent

        MyApp {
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

    ScreenTestCase {
        id: testCase

        name: "Accessibility"

        function settle(app) {
            tryVerify(() => !stackOf(app).busy && stackOf(app).currentItem.visible, 5000);
            waitForItemPolished(findChild(stackOf(app).currentItem, "column"));
        }

        function cleanup() {
            Accessibility.setListening(false);
        }

        function test_pressActions() {
            const app = createTemporaryObject(appComponent, root);
            settle(app);
            const menuButton = item(stackOf(app).currentItem, "menuButton3");
            compare(Accessibility.describe(menuButton).role, "Button");
            verify(Accessibility.press(menuButton), "the menu button has a press action");
            settle(app);
            compare(app.router.location, "/sdefekta");

            const page = stackOf(app).currentItem;
            typeInto(page, "areaField", "2");
            typeInto(page, "differenceField", "6");
            verify(Accessibility.press(item(page, "calculateButton")));
            compare(item(page, "detectedAreaResult").text, " 3.9905 мм²  ");

            verify(Accessibility.press(item(page, "backButton")));
            settle(app);
            compare(app.router.location, "/");
        }

        // The entries a screen reader finds in the window, and of them those it is told are showing.
        function listEntries(item) {
            return Accessibility.windowTree(item).filter(c => c.role === "ListItem");
        }

        function test_widthStepIsAComboBox() {
            const page = makePage(podborZarubki);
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
            const page = makePage(podborZarubki);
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
