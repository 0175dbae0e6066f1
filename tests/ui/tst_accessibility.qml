import QtQuick
import QtTest
import Ekhometron
import Ekhometron.Testing

// What a screen reader finds: every button answers the press action, the
// width step is a combo box with its entries, the result table reads row by
// row.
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
            tryVerify(() => !app.stack.busy && app.stack.currentItem.visible, 5000);
            waitForItemPolished(findChild(app.stack.currentItem, "column"));
        }

        function cleanup() {
            Accessibility.setListening(false);
        }

        function test_pressActions() {
            const app = createTemporaryObject(appComponent, root);
            settle(app);
            const menuButton = item(app.stack.currentItem, "menuButton3");
            compare(Accessibility.describe(menuButton).role, "Button");
            verify(Accessibility.press(menuButton), "the menu button has a press action");
            settle(app);
            compare(app.router.location, "/sdefekta");

            const page = app.stack.currentItem;
            typeInto(page, "areaField", "2");
            typeInto(page, "differenceField", "6");
            verify(Accessibility.press(item(page, "calculateButton")));
            compare(item(page, "detectedAreaResult").text, " 3.9905 мм²  ");

            verify(Accessibility.press(item(page, "backButton")));
            settle(app);
            compare(app.router.location, "/");
        }

        function test_widthStepIsAComboBox() {
            const page = makePage(podborZarubki);
            const dropDown = item(page, "stepDropDown");
            const combo = Accessibility.describe(dropDown);
            compare(combo.role, "ComboBox");
            compare(combo.name, "Шаг по ширине");
            const entries = Accessibility.children(dropDown).filter(c => c.role === "ListItem");
            compare(entries.map(e => e.name), ["0.1", "0.2", "0.3", "0.4", "0.5"]);
            verify(entries.every(e => e.actions.indexOf("Press") >= 0), "every entry can be pressed");

            // Pressing an entry chooses it, as a tap does.
            const accessibleEntries = [];
            for (let i = 0; i < dropDown.children.length; ++i) {
                if (dropDown.children[i].Accessible.role === Accessible.ListItem)
                    accessibleEntries.push(dropDown.children[i]);
            }
            verify(Accessibility.press(accessibleEntries[2]));
            compare(dropDown.text, "0.3");
            verify(Accessibility.press(dropDown), "the combo box opens its list");
            tryCompare(item(dropDown, "dropDownList"), "opened", true);
        }

        function test_tableReadsRowByRow() {
            // Without a screen reader the rows are not built at all.
            verify(!ScreenReader.active);
            Accessibility.setListening(true);
            verify(ScreenReader.active);
            const page = makePage(podborZarubki);
            typeInto(page, "areaField", "2");
            item(page, "stepDropDown").choose(0);
            typeInto(page, "angleField", "65");
            mouseClick(item(page, "calculateButton"));
            const table = item(page, "resultTable");
            const described = Accessibility.describe(table);
            compare(described.role, "Table");
            compare(described.description, "строк: 16, столбцов: 4");
            const rows = Accessibility.children(table);
            compare(rows.length, 16);
            verify(rows.every(r => r.role === "Row" && r.childCount === 4), JSON.stringify(rows[0]));
            compare(rows[0].name, "2.4 мм 1.28 мм");
            compare(rows[15].name, "0.9 мм 3.42 мм");
            compare(Accessibility.children(item(table, "tableRow0")).map(c => c.role + " " + c.name),
                    ["Cell 2.4", "Cell мм", "Cell 1.28", "Cell мм"]);

            // Fewer rows: the rows past the new end go without a word.
            failOnWarning(/ResultTable/);
            item(page, "stepDropDown").choose(4);
            mouseClick(item(page, "calculateButton"));
            const fewer = Accessibility.children(table);
            verify(fewer.length > 0 && fewer.length < 16, fewer.length);
            compare(described.description === Accessibility.describe(table).description, false);
            verify(fewer.every(r => r.role === "Row" && r.childCount === 4 && !r.name.includes("undefined")));
            Accessibility.setListening(false);
            compare(Accessibility.children(table).length, 0);
        }
    }
}
