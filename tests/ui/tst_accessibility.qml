import QtQuick
import QtTest
import Ekhometron
import Ekhometron.Testing

// What a screen reader finds: every button answers the press action, on the
// menu and on a screen of the list (its worked example calculated so). The
// drop-down and the table a screen reader reads as a combo box and a table
// are checked with the screen that has them.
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

    ScreenTestCase {
        id: testCase

        name: "Accessibility"

        function settle(app) {
            tryVerify(() => !stackOf(app).busy && stackOf(app).currentItem.visible, 5000);
            waitForItemPolished(findChild(stackOf(app).currentItem, "column"));
        }

        function test_pressActions() {
            const app = createTemporaryObject(appComponent, root);
            settle(app);
            const screen = Screens.all[2];
            const menuButton = item(stackOf(app).currentItem, "menuButton" + screen.number);
            compare(Accessibility.describe(menuButton).role, "Button");
            verify(Accessibility.press(menuButton), "the menu button has a press action");
            settle(app);
            compare(app.router.location, screen.route);

            const page = stackOf(app).currentItem;
            const fresh = page.firstResult.text;
            typeExample(page, screen.example);
            verify(Accessibility.press(item(page, "calculateButton")));
            verify(page.calculator.calculated && page.firstResult.text !== fresh, "calculated: " + page.firstResult.text);

            verify(Accessibility.press(item(page, "backButton")));
            settle(app);
            compare(app.router.location, "/");
        }
    }
}
