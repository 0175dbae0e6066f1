import QtQuick
import QtQuick.Controls
import Ekhometron

// The frame of every calculator: its ScreenBody (the background picture
// fixed under a scrolling, centred column, with its scroll bar), the copy menu
// and the calculate key. A screen declares only its own items inside it.
Page {
    id: frame

    default property alias content: body.content
    // Space on all four sides of the column.
    property alias inset: body.inset
    // The column's width when the window allows it; negative: the window's
    // width less the inset.
    property alias columnWidth: body.columnWidth
    // The screen's scrolling view, for what draws only the part in view.
    readonly property Flickable view: body.flickable
    // Enter or Return in any field presses this button.
    property CalculateButton calculateButton: null

    padding: 0

    background: null

    Keys.onReturnPressed: pressCalculate()
    Keys.onEnterPressed: pressCalculate()

    function pressCalculate() {
        if (calculateButton)
            calculateButton.clicked();
    }

    // Called by a result's CopyArea: the copy menu at the pointer.
    // Made at the first offer: the menu screen, and a screen nobody copies
    // from, never pay for it.
    property ContextMenu copyMenu: null

    function offerCopy(text: string, item: Item, point: point) {
        if (!copyMenu)
            copyMenu = copyMenuComponent.createObject(frame);
        copyMenu.copyText = text;
        copyMenu.calculation = body.calculationText();
        const at = item.mapToItem(frame, point.x, point.y);
        copyMenu.popup(frame, at.x, at.y);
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

    ScreenBody {
        id: body

        anchors.fill: parent
        focus: true
    }
}
