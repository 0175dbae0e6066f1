import QtQuick
import QtQuick.Controls
import Ekhometron

// The frame of every screen: the background picture fixed under a scrolling,
// centred column. A screen declares only its own items inside it.
Page {
    id: frame

    default property alias content: column.data
    // Space on all four sides of the column.
    property int inset: Theme.frameInset
    // The column's width when the window allows it; negative: the window's
    // width less the inset.
    property real columnWidth: -1
    // Enter or Return in any field presses this button.
    property CalculateButton calculateButton: null

    padding: 0

    background: Image {
        source: Theme.backgroundImage
        fillMode: Image.PreserveAspectCrop
        clip: true
    }

    Keys.onReturnPressed: pressCalculate()
    Keys.onEnterPressed: pressCalculate()

    function pressCalculate() {
        if (calculateButton)
            calculateButton.clicked();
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

    // Called by a result's CopyArea: the copy menu at the pointer.
    // Made at the first offer: the menu screen, and a screen nobody copies
    // from, never pay for it.
    property ContextMenu copyMenu: null

    function offerCopy(text: string, item: Item, point: point) {
        if (!copyMenu)
            copyMenu = copyMenuComponent.createObject(frame);
        copyMenu.copyText = text;
        copyMenu.calculation = calculationText();
        const at = item.mapToItem(frame, point.x, point.y);
        copyMenu.popup(frame, at.x, at.y);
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

    Component {
        id: copyMenuComponent

        ContextMenu {
            id: menu

            property string copyText
            property string calculation

            objectName: "copyMenu"

            MenuItem {
                objectName: "copyResultItem"
                text: "Копировать"
                onTriggered: Clipboard.setText(menu.copyText)
            }
            MenuItem {
                objectName: "copyCalculationItem"
                text: "Копировать расчёт"
                onTriggered: Clipboard.setText(menu.calculation)
            }
        }
    }

    Flickable {
        id: flickable

        objectName: "scrollView"
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.height + 2 * frame.inset
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}

        // Every item centres itself in the column and keeps within its width,
        // so long texts wrap and buttons never grow wider than the screen.
        Column {
            id: column

            objectName: "column"
            readonly property real available: Math.max(0, flickable.width - 2 * frame.inset)
            x: (flickable.width - width) / 2
            y: frame.inset
            width: frame.columnWidth < 0 ? available : Math.min(frame.columnWidth, available)
        }
    }
}
