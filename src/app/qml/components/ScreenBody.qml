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
    // (QQuickView in the screen tests, hence no narrower type.)
    readonly property var window: Window.window

    onWindowChanged: {
        if (window && scrollBarAfterFirstFrame)
            window.frameSwapped.connect(body, firstFrameShown);
    }

    function firstFrameShown() {
        window.frameSwapped.disconnect(body, firstFrameShown);
        loadScrollBar();
    }

    function loadScrollBar() {
        if (scrollBar.status === Loader.Null)
            scrollBar.setSource("VerticalScrollBar.qml", { flickable: flickable });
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

    // The whole calculation as plain text for an inspection record: every
    // shown item that has a record text (titles, instructions with the values
    // typed under them, formula lines, results, table rows), in screen order.
    function calculationText(): string {
        const lines = [];
        const collect = item => {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i];
                if (!child.visible)
                    continue;
                if (child.recordText === undefined)
                    collect(child);
                else if (child.recordText.length > 0)
                    lines.push(child.recordText);
            }
        };
        collect(column);
        return lines.join("\n");
    }

    // Tab and Shift+Tab move the focus down and up the screen; the focused
    // item scrolls into view.
    function reveal(item: Item) {
        let inColumn = false;
        for (let p = item; p; p = p.parent) {
            if (p === column) {
                inColumn = true;
                break;
            }
        }
        if (!inColumn)
            return;
        const top = item.mapToItem(flickable.contentItem, 0, 0).y;
        if (top < flickable.contentY)
            flickable.contentY = Math.max(0, top - Theme.itemGap);
        else if (top + item.height > flickable.contentY + flickable.height)
            flickable.contentY = Math.min(Math.max(0, flickable.contentHeight - flickable.height),
                                          top + item.height + Theme.itemGap - flickable.height);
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
            readonly property real available: Math.max(0, flickable.width - 2 * body.inset)
            x: (flickable.width - width) / 2
            y: body.inset
            width: body.columnWidth < 0 ? available : Math.min(body.columnWidth, available)
        }
    }
}
