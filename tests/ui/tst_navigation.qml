import QtQuick
import QtTest
import Ekhometron

// The router and the page stack: every menu button opens its calculator,
// the way back returns to the menu and destroys the calculator's page.
Item {
    id: root

    width: 560
    height: 860

    ScreenTestCase {
        id: testCase

        name: "Navigation"

        Component {
            id: appComponent

            MyApp {
                width: root.width
                height: root.height
            }
        }

        function settle(app) {
            tryVerify(() => !stackOf(app).busy && stackOf(app).currentItem.visible, 5000);
            waitForItemPolished(findChild(stackOf(app).currentItem, "column"));
        }

        function makeApp() {
            const app = createTemporaryObject(appComponent, root);
            settle(app);
            return app;
        }

        function openFromMenu(app, number) {
            const menu = stackOf(app).currentItem;
            const button = item(menu, "menuButton" + number);
            // The further calculations stand below the footer.
            reveal(menu, button);
            mouseClick(button);
            settle(app);
        }

        function goBack(app) {
            mouseClick(findChild(stackOf(app).currentItem, "backButton"));
            settle(app);
        }

        function test_startsOnTheMenu() {
            const app = makeApp();
            compare(app.router.location, "/");
            compare(stackOf(app).depth, 1);
            compare(stackOf(app).currentItem.objectName, "MenuPage");
        }

        // Every screen of the list of screens, by its button's number.
        function everyScreen() {
            return Screens.all.map(screen => ({ tag: String(screen.number), number: screen.number,
                                                location: screen.route, page: screen.page }));
        }

        function test_eachButtonOpensItsCalculator_data() {
            return everyScreen();
        }

        function test_eachButtonOpensItsCalculator(data) {
            const app = makeApp();
            const menu = stackOf(app).currentItem;
            openFromMenu(app, data.number);
            compare(app.router.location, data.location);
            compare(stackOf(app).depth, 2, "the calculator is stacked over the menu");
            compare(stackOf(app).currentItem.objectName, data.page);
            compare(stackOf(app).get(0), menu);
            verify(!menu.visible, "the menu beneath is hidden, and its keys with it");

            goBack(app);
            compare(app.router.location, "/");
            compare(stackOf(app).depth, 1);
            compare(stackOf(app).currentItem, menu, "the same menu, shown again");
        }

        // A press while the screens slide stops at the stack: the menu button
        // still under the pointer does not open a second calculator.
        function test_noPressReachesTheScreensWhileTheyMove() {
            const app = makeApp();
            const menu = stackOf(app).currentItem;
            mouseClick(findChild(menu, "menuButton1"));
            verify(stackOf(app).busy, "the screens are moving");
            mouseClick(findChild(menu, "menuButton2"));
            settle(app);
            compare(app.router.location, Screens.all[0].route);
            compare(stackOf(app).depth, 2);
            compare(stackOf(app).currentItem.objectName, Screens.all[0].page);
        }

        // Going back before the calculator has slid in: the first slide ends
        // at once, and the menu comes back whole.
        function test_backWhileTheCalculatorSlidesIn() {
            const app = makeApp();
            const menu = stackOf(app).currentItem;
            mouseClick(findChild(menu, "menuButton4"));
            verify(stackOf(app).busy, "the screens are moving");
            verify(app.router.navigateTo("/"));
            settle(app);
            compare(stackOf(app).depth, 1);
            compare(stackOf(app).currentItem, menu);
            verify(menu.visible, "the menu is shown");
            compare(menu.x, 0);
            compare(menu.opacity, 1);
        }

        function test_aCalculatorPageDiesOnTheWayBack() {
            const app = makeApp();
            openFromMenu(app, 3);
            let destroyed = false;
            stackOf(app).currentItem.Component.destruction.connect(() => destroyed = true);
            goBack(app);
            tryVerify(() => destroyed, 2000, "the page and its state are discarded");

        }

        // Every text the screen shows, and what its fields hold.
        function shown(page) {
            const texts = [];
            const walk = parent => {
                for (let i = 0; i < parent.children.length; ++i) {
                    const child = parent.children[i];
                    if (child.visible && typeof child.text === "string")
                        texts.push(child.objectName + ": " + child.text);
                    walk(child);
                }
            };
            walk(item(page, "column"));
            return texts;
        }

        // The first screen of the list, its worked example calculated, then
        // opened again: fresh, as it was before the example, nothing typed.
        function test_aSecondVisitStartsFresh() {
            const screen = Screens.all[0];
            const app = makeApp();
            openFromMenu(app, screen.number);
            let page = stackOf(app).currentItem;
            const fresh = shown(page);
            typeExample(page, screen.example);
            const button = item(page, "calculateButton");
            reveal(page, button);
            mouseClick(button);
            verify(page.calculator.calculated, "the example is calculated");
            verify(JSON.stringify(shown(page)) !== JSON.stringify(fresh), "the screen shows the calculation");
            goBack(app);

            openFromMenu(app, screen.number);
            page = stackOf(app).currentItem;
            verify(!page.calculator.calculated, "nothing calculated");
            for (const field of labelledFields(page))
                compare(field.field.text, "", field.name + " is empty");
            compare(shown(page), fresh);
        }

        // The LabelledFields of a screen, from top to bottom.
        function labelledFields(page) {
            const found = [];
            const collect = parent => {
                for (let i = 0; i < parent.children.length; ++i) {
                    const child = parent.children[i];
                    if (child instanceof LabelledField)
                        found.push(child);
                    else
                        collect(child);
                }
            };
            collect(findChild(page, "column"));
            return found;
        }

        // A screen's fields and its calculator's table name the same fields:
        // each field writes into a field of the calculator, no two into the
        // same one, and every field of the calculator is written by one of
        // them or, a field without an instruction of its own, by a drop-down
        // (the notch sizes' width step).
        function test_eachScreensFieldsAreItsCalculators_data() {
            return everyScreen();
        }

        function test_eachScreensFieldsAreItsCalculators(data) {
            failOnWarning(/no field named/);
            const app = makeApp();
            openFromMenu(app, data.number);
            const page = stackOf(app).currentItem;
            const fields = labelledFields(page);
            verify(fields.length > 0, "the screen has fields");
            const calculator = fields[0].calculator;
            const names = fields.map(field => field.name);
            for (const field of fields) {
                compare(field.calculator, calculator, field.name + " writes into the screen's one calculator");
                compare(names.indexOf(field.name), names.lastIndexOf(field.name), field.name + " stands once");
                verify(calculator.fieldNames.includes(field.name), field.name + " is a field of the calculator");
                compare(findChild(page, field.name + "Field"), field.field, "found by its name");
            }
            compare(calculator.fieldNames.filter(name => !names.includes(name)),
                    calculator.fieldNames.filter(name => calculator.instructionOf(name) === ""),
                    "the calculator's fields the screen has no LabelledField for");
            // The record, written apart from the page, opens with the
            // screen's own title (the probe angle's first line is its law).
            const title = findChild(page, "titleText") || findChild(page, "lawText");
            compare(calculator.record.split("\n")[0], title.text.trim(), "the record's title is the screen's");
        }

        // A name the calculator does not know is said, not dropped silently.
        function test_anUnknownFieldIsSaid() {
            const app = makeApp();
            openFromMenu(app, 1);
            const calculator = labelledFields(stackOf(app).currentItem)[0].calculator;
            ignoreWarning(new RegExp(Screens.all[0].calculator + '.*no field named "?nowhere"?'));
            calculator.setFieldText("nowhere", "45");
        }

        // From the first screen of the list to its last.
        function test_navigateToReplacesTheCalculator() {
            const last = Screens.all[Screens.all.length - 1];
            const app = makeApp();
            openFromMenu(app, 1);
            verify(app.router.navigateTo(last.route));
            settle(app);
            compare(stackOf(app).depth, 2);
            compare(stackOf(app).currentItem.objectName, last.page);
        }

        // A digit opens the calculator of that number from the menu, from the
        // keypad too, and does nothing with a modifier or while a calculator
        // is on top, even with the focus off its fields.
        // (Each location the list's screen of that key.)
        function test_theDigitKeysWorkOnTheMenuOnly_data() {
            const keyed = key => Screens.all.find(screen => screen.key === key).route;
            return [
                { tag: "2", key: Qt.Key_2, modifiers: Qt.NoModifier, location: keyed("2") },
                { tag: "keypad 9", key: Qt.Key_9, modifiers: Qt.KeypadModifier, location: keyed("9") },
                { tag: "Alt+3", key: Qt.Key_3, modifiers: Qt.AltModifier, location: "/" },
            ];
        }

        function test_theDigitKeysWorkOnTheMenuOnly(data) {
            const app = makeApp();
            keyClick(data.key, data.modifiers);
            settle(app);
            compare(app.router.location, data.location);
            if (data.location === "/")
                return;
            const page = stackOf(app).currentItem;
            item(page, "backButton").forceActiveFocus(Qt.TabFocusReason);
            keyClick(Qt.Key_1);
            settle(app);
            compare(app.router.location, data.location);
            compare(stackOf(app).currentItem, page);
        }

        function test_unknownLocationChangesNothing() {
            const app = makeApp();
            ignoreWarning("Router: unknown location /nowhere");
            verify(!app.router.navigateTo("/nowhere"));
            compare(app.router.location, "/");
            compare(stackOf(app).depth, 1);
        }
    }
}
