import QtQuick
import QtTest
import Ekhometron

// What every screen test does: make a screen in the test window, find its
// items by name, and type into a field as an operator would.
TestCase {
    // The screen that makePage() makes when it is given none.
    property Component pageComponent: null

    when: windowShown

    // A QML warning is a fault of the screen: a binding that failed, a
    // property a page does not have, a field the calculator does not know.
    // (A test that provokes one says so with ignoreWarning().)
    function init() {
        failOnWarning(/.?/);
    }

    function makePage(component) {
        const page = createTemporaryObject(component || pageComponent, parent);
        tryVerify(() => page.visible && page.width > 0);
        waitForItemPolished(findChild(page, "column"));
        return page;
    }

    // MyApp's page stack, found by its name as the tools find it.
    function stackOf(app) {
        return item(app, "stack");
    }

    function item(parent, name) {
        const found = findChild(parent, name);
        verify(found, name);
        return found;
    }

    // Scrolls the screen so that the whole of `target` is in view.
    function reveal(page, target) {
        const view = item(page, "scrollView");
        const top = target.mapToItem(view.contentItem, 0, 0).y;
        if (top < view.contentY || top + target.height > view.contentY + view.height)
            view.contentY = Math.max(0, Math.min(top - 20, view.contentHeight - view.height));
        waitForItemPolished(target);
    }

    // Types a worked example of the list of screens (Screens.all[i].example):
    // each [field, text] in turn, a drop-down's entry chosen.
    function typeExample(page, example) {
        for (const [field, text] of example) {
            if (field.startsWith("@"))
                item(page, field.slice(1)).choose(Number(text));
            else
                typeInto(page, field + "Field", text);
        }
    }

    // Opens the copy menu over `target` as a right click or a held press
    // does, chooses one of its two items, and gives what it copied.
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

    // Clicks into the field, clears it and types `text` key by key.
    function typeInto(page, fieldName, text) {
        const field = item(page, fieldName);
        reveal(page, field);
        mouseClick(field);
        field.selectAll();
        keyClick(Qt.Key_Delete);
        for (const c of text)
            keyClick(c);
        compare(field.text, text, "typed into " + fieldName);
    }
}
