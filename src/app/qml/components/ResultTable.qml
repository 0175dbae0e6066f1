pragma ComponentBehavior: Bound

import QtQuick
import Ekhometron

// The offered notch sizes: one row per pair, in four columns of fixed widths
// (the page gives them: width, "мм", height, "мм"), every border line 1 wide,
// each cell's text at its top. Without rows the table takes no room.
//
// A table may run to some hundreds of rows and must appear at once. It keeps
// its full height, but is drawn in blocks of rows, and only the blocks near
// the part of the scrolling screen in view hold their texts and lines; each
// column of a block is one text of one line per row at the rows' pitch.
TextTable {
    id: table

    // The columns 50, 30, 50 and 30 wide, and the line right of the last.
    readonly property int tableWidth: columnEdges[columnEdges.length - 1] + 1
    readonly property int rowsPerBlock: 50
    // "Копировать" over the table: the rows for a spreadsheet (the
    // calculator writes them), one row a line, a tab between the cells.
    property string copyText

    // The scrolling view that holds the table, and the part of the table
    // within a screen's height of what it shows.
    required property Flickable view
    // The table stands in the screen's column, which stands in the view's
    // content: where the view's top is in the table's coordinates.
    readonly property real viewTop: view.contentY - (parent ? parent.y : 0) - y
    readonly property real shownTop: viewTop - view.height
    readonly property real shownBottom: viewTop + 2 * view.height

    columnEdges: [0, 50, 80, 130, 160]
    // One border line and one line of text.
    rowHeight: Math.ceil(metrics.height) + 1

    implicitWidth: rowCount > 0 ? tableWidth : 0
    implicitHeight: rowCount > 0 ? rowCount * rowHeight + 1 : 0
    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
    anchors.alignWhenCentered: false
    width: Math.min(implicitWidth, parent ? parent.width : implicitWidth)

    // A screen reader reads it as a table (TextTable), cell by cell.
    Accessible.role: Accessible.Table

    // The texts of one column for the rows first .. first + count - 1. A
    // column of one text (a unit) holds it in every row.
    function cellTexts(column, first, count) {
        const texts = columns[column];
        if (typeof texts === "string")
            return Array(count).fill(texts).join("\n");
        return texts.slice(first, first + count).join("\n");
    }

    CopyArea {
        copyText: table.copyText
    }

    FontMetrics {
        id: metrics

        font.pixelSize: Theme.textSize
    }

    // The column centres its items on half pixels at times; lines one pixel
    // wide stay sharp only on whole ones.
    Item {
        x: Math.round(table.x) - table.x
        y: Math.round(table.y) - table.y

        Repeater {
            model: Math.ceil(table.rowCount / table.rowsPerBlock)

            Item {
                id: block

                required property int index
                readonly property int firstRow: index * table.rowsPerBlock
                readonly property int rows: Math.min(table.rowsPerBlock, table.rowCount - firstRow)
                readonly property bool last: firstRow + rows === table.rowCount
                readonly property bool shown: y + height >= table.shownTop && y <= table.shownBottom

                objectName: "tableBlock" + index
                y: firstRow * table.rowHeight
                width: table.tableWidth
                // The last block also holds the line under the table.
                height: rows * table.rowHeight + (last ? 1 : 0)

                Repeater {
                    model: table.columnCount

                    Text {
                        required property int index

                        objectName: "tableColumn" + index
                        // Just clear of the lines: the longest value the ceiling
                        // allows, 447.21, needs nearly all of the 50.
                        x: table.columnEdges[index] + 1
                        y: 1
                        width: table.columnEdges[index + 1] - table.columnEdges[index] - 1
                        text: block.shown ? table.cellTexts(index, block.firstRow, block.rows) : ""
                        font.pixelSize: Theme.textSize
                        lineHeightMode: Text.FixedHeight
                        lineHeight: table.rowHeight
                        // A screen reader reads the table's cells instead.
                        Accessible.ignored: true
                    }
                }

                Canvas {
                    anchors.fill: parent
                    visible: block.shown
                    onVisibleChanged: requestPaint()
                    onHeightChanged: requestPaint()

                    onPaint: {
                        const ctx = getContext("2d");
                        ctx.reset();
                        if (!block.shown)
                            return;
                        ctx.fillStyle = Theme.tableBorder;
                        for (let r = 0; r < block.rows; ++r)
                            ctx.fillRect(0, r * table.rowHeight, table.tableWidth, 1);
                        if (block.last)
                            ctx.fillRect(0, block.rows * table.rowHeight, table.tableWidth, 1);
                        for (const x of table.columnEdges)
                            ctx.fillRect(x, 0, 1, height);
                    }
                }
            }
        }
    }
}
