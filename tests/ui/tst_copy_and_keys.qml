import QtQuick
import QtTest
import Ekhometron

// What an operator does besides typing and pressing "Рассчитать": working
// the screens from the keyboard (copying the record among it), by a touch,
// and the buttons' presses. The screens whose example a case needs are taken
// from the list of screens; what one screen copies is checked in its own
// test.
Item {
    id: root

    width: 560
    height: 1300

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
            const screen = Screens.all[2];
            const button = findChild(stackOf(app).currentItem, "menuButton" + screen.number);
            if (data.touch) {
                const touch = touchEvent(button);
                touch.press(0, button, button.width / 2, button.height / 2).commit();
                touch.release(0, button, button.width / 2, button.height / 2).commit();
            } else {
                mouseClick(button);
            }
            settle(app);
            compare(app.router.location, screen.route);
            const field = firstField(stackOf(app).currentItem);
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
            compare(app.router.location, Screens.all[0].route);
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

        // The field a screen opens with the focus in: the first of its
        // table's, the drop-down's where that is the first.
        function firstField(page) {
            return findChild(page, page.calculator.fieldNames[0] + "Field") || item(page, "dropDownField");
        }

        // Space, Return and Enter press the button that holds the keyboard's
        // focus, of every kind, and only that button: on "Назад в меню" they
        // leave the screen without calculating, on "Рассчитать" they
        // calculate once, as a click would. Return and Enter in a field still
        // calculate. (A drop-down's entries are checked with the screen that
        // has one.) On the menu the third screen's button; on a screen the
        // first screen of the list, with its worked example where it
        // calculates.
        function test_keysPressTheFocusedButton_data() {
            const rows = [];
            const keys = [["Space", Qt.Key_Space], ["Return", Qt.Key_Return], ["Enter", Qt.Key_Enter]];
            const opened = Screens.all[2];
            const screen = Screens.all[0];
            for (const [name, key] of keys) {
                rows.push({ tag: "menu button, " + name, screen: null, target: "menuButton" + opened.number, key: key,
                            location: opened.route, calculations: 0 });
                // One Shift+Tab from the first field, where the screen opens.
                rows.push({ tag: "Назад в меню, " + name, screen: screen, target: "backButton", key: key,
                            byTab: true, location: "/", calculations: 0 });
                rows.push({ tag: "Рассчитать, " + name, screen: screen, target: "calculateButton", key: key,
                            location: screen.route, calculations: 1 });
            }
            for (const [name, key] of keys.slice(1)) {
                rows.push({ tag: "field, " + name, screen: screen, target: "", key: key,
                            location: screen.route, calculations: 1 });
            }
            return rows;
        }

        function test_keysPressTheFocusedButton(data) {
            const app = createTemporaryObject(appComponent, root);
            settle(app);
            if (data.screen) {
                app.router.navigateTo(data.screen.route);
                settle(app);
            }
            const page = stackOf(app).currentItem;
            const calculate = findChild(page, "calculateButton");
            const fresh = page.firstResult ? page.firstResult.text : "";
            if (data.calculations > 0)
                typeExample(page, data.screen.example);
            // A field's row: the last field of the screen's table.
            const fields = page.calculator ? page.calculator.fieldNames : [];
            const target = item(page, data.target || fields[fields.length - 1] + "Field");
            if (data.byTab) {
                tryVerify(() => firstField(page).activeFocus);
                keyClick(Qt.Key_Tab, Qt.ShiftModifier);
            } else {
                target.forceActiveFocus(Qt.TabFocusReason);
            }
            tryCompare(target, "activeFocus", true);
            const calculations = calculate ? createTemporaryQmlObject("import QtTest; SignalSpy { signalName: \"clicked\" }", testCase) : null;
            if (calculations)
                calculations.target = calculate;

            keyClick(data.key);
            settle(app);
            compare(app.router.location, data.location);
            if (data.location === "/")
                compare(stackOf(app).depth, 1, "the calculator is gone");
            if (calculations)
                compare(calculations.count, data.calculations, "calculations");
            if (data.calculations > 0) {
                const shown = page.firstResult.text;
                verify(page.calculator.calculated && shown !== fresh, "calculated: " + shown);
                reveal(page, calculate);
                mouseClick(calculate);
                compare(page.firstResult.text, shown, "as a click on the button calculates");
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

        // On the second screen's button, and on that screen's back button.
        function test_aButtonPressesOnTheRelease(data) {
            const app = createTemporaryObject(appComponent, root);
            settle(app);
            const screen = Screens.all[1];
            const opener = findChild(stackOf(app).currentItem, "menuButton" + screen.number);
            opener.forceActiveFocus(Qt.TabFocusReason);
            keyPress(data.key);
            compare(app.router.location, "/", "not on the press");
            keyRelease(data.key);
            settle(app);
            compare(app.router.location, screen.route);
            const back = item(stackOf(app).currentItem, "backButton");
            back.forceActiveFocus(Qt.TabFocusReason);
            keyPress(data.key);
            settle(app);
            compare(app.router.location, screen.route, "not on the press");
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
    }
}
