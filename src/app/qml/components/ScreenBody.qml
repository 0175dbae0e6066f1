import QtQuick
import Ekhometron

// The body of every screen, in plain Qt Quick: the background picture fixed
// under a scrolling, centred column. The menu is one by itself, so that it
// shows before Qt Quick Controls have loaded; a calculator's ScreenFrame
// holds one.
FocusScope {
    id: body

    default property alias content: column.data
    // Space on all four sides of the column.
    property int inset: Theme.frameInset
    // The column's width when the window allows it; negative: the window's
    // width less the inset.
    property real columnWidth: -1
    readonly property alias flickable: flickable
    readonly property alias column: column
    readonly property alias background: picture
    // The picture is there to be drawn, or failed to be: Qt Quick decodes it
    // on its own image thread while the rest of the screen is built (at once
    // for a picture another screen already shows).
    readonly property bool backgroundDecoded: picture.status !== Image.Loading

    // The scroll bar comes with Qt Quick Controls. A calculator has them
    // loaded and makes it at once; the menu's first frame does without them
    // and asks for it, on the type loader's thread, once that frame is shown.
    property bool scrollBarAfterFirstFrame: false
    // The scroll bar stands at the right edge at rest, not only while the
    // content moves, whenever the content runs past the window: on the menu,
    // whose last buttons would otherwise lie unseen under a window's edge.
    property bool scrollBarShownAtRest: false
    // (QQuickView in the screen tests, hence no narrower type.)
    readonly property var window: Window.window

    onWindowChanged: {
        if (window && scrollBarAfterFirstFrame)
            window.frameSwapped.connect(body, firstFrameShown);
    }

    // The window has shown its first frame (asked for by
    // scrollBarAfterFirstFrame): what that frame did without is made now.
    signal afterFirstFrame

    function firstFrameShown() {
        window.frameSwapped.disconnect(body, firstFrameShown);
        afterFirstFrame();
        loadScrollBar();
    }

    function loadScrollBar() {
        if (scrollBar.status === Loader.Null)
            scrollBar.setSource("VerticalScrollBar.qml", {
                                    flickable: flickable,
                                    shownAtRest: Qt.binding(() => body.scrollBarShownAtRest)
                                });
    }

    Loader {
        id: scrollBar

        objectName: "scrollBarLoader"
        asynchronous: body.scrollBarAfterFirstFrame
        Component.onCompleted: {
            if (!body.scrollBarAfterFirstFrame)
                body.loadScrollBar();
        }
    }

    Image {
        id: picture

        anchors.fill: parent
        source: Theme.backgroundImage
        asynchronous: true
        fillMode: Image.PreserveAspectCrop
        clip: true
    }

    // Tab and Shift+Tab move the focus down and up the screen; the focused
    // item scrolls into view.
    function reveal(item: Item) {
        if (!holds(item))
            return;
        const top = item.mapToItem(flickable.contentItem, 0, 0).y;
        if (top < flickable.contentY)
            flickable.contentY = Math.max(0, top - Theme.itemGap);
        else if (top + item.height > flickable.contentY + flickable.height)
            flickable.contentY = Math.min(Math.max(0, flickable.contentHeight - flickable.height),
                                          top + item.height + Theme.itemGap - flickable.height);
    }

    // Brings the item into view once the column has laid out what changed
    // (a calculation may show a block above it): after the next polish.
    property Item pendingReveal: null

    function revealAfterLayout(item: Item) {
        if (!window) {
            reveal(item);
            return;
        }
        if (!pendingReveal)
            window.afterAnimating.connect(body, revealPending);
        pendingReveal = item;
        window.update();
    }

    function revealPending() {
        body.window.afterAnimating.disconnect(body, body.revealPending);
        const item = body.pendingReveal;
        body.pendingReveal = null;
        if (item)
            body.reveal(item);
    }

    // A screen that goes before the frame leaves nothing connected.
    Component.onDestruction: {
        if (pendingReveal && window)
            window.afterAnimating.disconnect(body, revealPending);
    }

    // Whether the item stands in this screen's column.
    function holds(item: Item): bool {
        for (let p = item; p; p = p.parent) {
            if (p === column)
                return true;
        }
        return false;
    }

    readonly property Item focusedItem: Window.activeFocusItem
    onFocusedItemChanged: {
        if (focusedItem)
            reveal(focusedItem);
    }

    Flickable {
        id: flickable

        objectName: "scrollView"
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.height + 2 * body.inset
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        // Every item centres itself in the column and keeps within its width,
        // so long texts wrap and buttons never grow wider than the screen.
        Column {
            id: column

            objectName: "column"
            // While the screen scrolls, its scroll bar stands at the right
            // edge: the column keeps clear of it, on both sides to stay
            // centred. (As wide as the bar is made, loaded or not yet.)
            readonly property real scrollBarRoom: flickable.contentHeight > flickable.height ? Theme.scrollBarWidth : 0
            readonly property real available: Math.max(0, flickable.width - 2 * Math.max(body.inset, scrollBarRoom))
            x: (flickable.width - width) / 2
            y: body.inset
            width: body.columnWidth < 0 ? available : Math.min(body.columnWidth, available)
        }
    }
}
