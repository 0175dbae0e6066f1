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
