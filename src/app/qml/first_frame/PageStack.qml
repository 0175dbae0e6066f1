import QtQuick
import Ekhometron

// The stack of screens, in plain Qt Quick so that the menu's first frame
// waits for nothing of Qt Quick Controls. It moves as Material's StackView:
// a screen stacked on top slides in from the right, fading in, while the one
// beneath slides a half-width to the left, fading out (200 ms, easing out);
// going back runs the same the other way. Only the top screen is visible and
// has the focus; a screen made from a file is destroyed once it has left,
// and no press reaches any screen while they move.
FocusScope {
    id: stack

    // The bottom screen, made with the stack and kept.
    property Component initialItem

    readonly property int depth: pages.length
    readonly property Item currentItem: pages.length > 0 ? pages[pages.length - 1] : null
    readonly property bool busy: slide.running

    property var pages: []
    // What is left to do once the slide ends: hide or destroy the screen
    // that left.
    property var afterSlide: null

    function get(index: int): Item {
        return index >= 0 && index < pages.length ? pages[index] : null;
    }

    // Stacks the screen of this file on top.
    function push(url: url): Item {
        finishSlide();
        const page = make(url);
        if (!page)
            return null;
        const below = currentItem;
        pages = pages.concat([page]);
        show(page);
        move(page, below, 1, () => {
            if (below)
                below.visible = false;
        });
        return page;
    }

    // Puts the screen of this file in place of the top one, which is
    // destroyed.
    function replace(url: url): Item {
        if (pages.length < 2)
            return push(url);
        finishSlide();
        const page = make(url);
        if (!page)
            return null;
        const old = currentItem;
        pages = pages.slice(0, pages.length - 1).concat([page]);
        show(page);
        move(page, old, 1, () => old.destroy());
        return page;
    }

    // Back to the bottom screen; every screen above it is destroyed.
    function popToBottom() {
        if (pages.length < 2)
            return;
        finishSlide();
        const gone = pages.slice(1);
        const bottom = pages[0];
        pages = [bottom];
        for (let i = 0; i < gone.length - 1; ++i)
            gone[i].destroy();
        const top = gone[gone.length - 1];
        show(bottom);
        move(bottom, top, -1, () => top.destroy());
    }

    function make(url: url): Item {
        const component = Qt.createComponent(url);
        if (component.status !== Component.Ready) {
            console.warn(component.errorString());
            return null;
        }
        return place(component);
    }

    // A screen of this component, as large as the stack.
    function place(component): Item {
        const page = component.createObject(stack, {
            width: Qt.binding(() => stack.width),
            height: Qt.binding(() => stack.height)
        });
        if (!page)
            console.warn("PageStack: cannot make a screen of " + component.url);
        return page;
    }

    function show(page: Item) {
        page.visible = true;
        page.focus = true;
    }

    // Slides `entering` in and `leaving` out; forward: from the right. A
    // slide still running has been finished first, before the pages changed.
    function move(entering: Item, leaving: Item, direction: int, done) {
        afterSlide = done;
        if (!leaving) {
            finishSlide();
            return;
        }
        enterX.target = entering;
        enterOpacity.target = entering;
        leaveX.target = leaving;
        leaveOpacity.target = leaving;
        enterX.from = direction * 0.5 * width;
        leaveX.to = -direction * 0.5 * width;
        slide.start();
    }

    function finishSlide() {
        if (slide.running)
            slide.complete();
        const done = afterSlide;
        afterSlide = null;
        if (done)
            done();
    }

    Component.onCompleted: {
        const bottom = initialItem ? place(initialItem) : null;
        if (!bottom)
            return;
        pages = [bottom];
        show(bottom);
    }

    ParallelAnimation {
        id: slide

        onStopped: stack.finishSlide()

        NumberAnimation {
            id: enterX

            property: "x"
            to: 0
            duration: Theme.stackSlideDuration
            // Qt 6.4's qmllint knows neither the easing curve's type nor the Easing enum.
            easing.type: Easing.OutCubic // qmllint disable type unqualified
        }
        NumberAnimation {
            id: enterOpacity

            property: "opacity"
            from: 0
            to: 1
            duration: Theme.stackSlideDuration
            // Qt 6.4's qmllint knows neither the easing curve's type nor the Easing enum.
            easing.type: Easing.OutCubic // qmllint disable type unqualified
        }
        NumberAnimation {
            id: leaveX

            property: "x"
            from: 0
            duration: Theme.stackSlideDuration
            // Qt 6.4's qmllint knows neither the easing curve's type nor the Easing enum.
            easing.type: Easing.OutCubic // qmllint disable type unqualified
        }
        NumberAnimation {
            id: leaveOpacity

            property: "opacity"
            from: 1
            to: 0
            duration: Theme.stackSlideDuration
            // Qt 6.4's qmllint knows neither the easing curve's type nor the Easing enum.
            easing.type: Easing.OutCubic // qmllint disable type unqualified
        }
    }

    // While the screens move, every press and turn of the wheel stops here.
    MouseArea {
        z: 1
        anchors.fill: parent
        enabled: stack.busy
        // Qt 6.4's qmllint knows no enum of the Qt namespace, so not this property's type.
        acceptedButtons: Qt.AllButtons // qmllint disable type
        hoverEnabled: true
        onWheel: wheel => wheel.accepted = true
    }
}
