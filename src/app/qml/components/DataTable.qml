pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Ekhometron

// A read-only table: a header row over rows of left-aligned plain texts, each
// column as wide as its widest cell, with lines around and between all cells.
// A header may be several stacked lines that share the header row's height.
// The default metrics are Material's data-table ones. Tests find the cells by
// name, counting from 0: "header<column>", its lines "header<column>_<line>",
// and "cell<row>_<column>".
//
// Where the column is narrower than the table, the table keeps its metrics
// and scrolls sideways within its place, with a scroll bar under it: by a
// drag, the scroll bar, a sideways wheel or Shift with the wheel. The first
// `frozenColumns` then stand in place while the others scroll under them,
// if the room beside them shows each of the others' widest texts whole,
// from its left line on; where it does not, the texts of the columns in
// place wrap at their spaces, in rows of the same height, to leave more
// room; and where that is still too little, the whole table scrolls. The
// scroll bar runs under what scrolls.
//
// A screen reader reads it as a table (TextTable, named `name`), each cell
// where it is drawn, each header as its lines joined.
Item {
    id: table

    // One entry per column: a text, or a list of lines stacked in the header.
    property var headers: []
    // One list of cell texts per row.
    property var rows: []
    property alias name: grid.name
    // How many of the first columns stand in place while the others scroll.
    property int frozenColumns: 0

    property font headerFont: Qt.font({ pixelSize: Theme.textSize, weight: Font.Medium })
    property font cellFont: Qt.font({ pixelSize: Theme.textSize })
    property color borderColor: Theme.black
    property int borderWidth: 1
    // The outer corners; the lines inside stay square.
    property real radius: 0
    property int headingRowHeight: 56
    property int dataRowHeight: 48
    // Before the first column and after the last one.
    property int horizontalMargin: 24
    // Between two columns, half on each side of the line.
    property int columnSpacing: 56

    function linesOf(header) {
        return Array.isArray(header) ? header : [String(header)];
    }

    function column(index: int): var {
        return columnRepeater.itemAt(index);
    }

    // The width left for the table.
    readonly property real room: parent ? parent.width : fullTableWidth
    // The table with every text on one line.
    readonly property real fullTableWidth: {
        let width = 0;
        for (let c = 0; c < columnRepeater.count; ++c)
            width += column(c) ? column(c).fullWidth : 0;
        return width;
    }
    // How much of a column that scrolls must be in view, from its left line,
    // for its widest text to be read whole.
    readonly property real roomBeside: {
        let needed = 0;
        for (let c = frozenColumns; c < columnRepeater.count; ++c)
            if (column(c))
                needed = Math.max(needed, column(c).leftPadding + Math.ceil(column(c).fullTextWidth));
        return needed;
    }
    // Where the columns that stand in place end, their texts on one line or wrapped.
    function frozenEdge(wrapped: bool): real {
        let edge = 0;
        for (let c = 0; c < Math.min(frozenColumns, columnRepeater.count); ++c)
            if (column(c))
                edge += wrapped ? column(c).wrappedWidth : column(c).fullWidth;
        return edge;
    }
    readonly property bool freezes: frozenColumns > 0 && frozenColumns < headers.length && fullTableWidth > room
    // Their texts wrap only where on one line they would leave too little room.
    readonly property bool frozenWrapped: freezes && room - frozenEdge(false) < roomBeside
                                          && room - frozenEdge(true) >= roomBeside
    // The columns that stand in place as the table is drawn.
    readonly property int shownFrozen: freezes && room - frozenEdge(frozenWrapped) >= roomBeside ? frozenColumns : 0
    // Where the columns that scroll are seen, from the line left of the first.
    readonly property int scrolledStart: shownFrozen > 0 ? grid.columnEdges[shownFrozen] : 0
    // How far they have scrolled, in whole pixels, so that every line stays on the pixel grid.
    readonly property int shift: Math.round(view.contentX)

    readonly property real tableWidth: grid.columnEdges[grid.columnEdges.length - 1]
    readonly property real tableHeight: headingRowHeight + rows.length * dataRowHeight
    readonly property bool scrolls: tableWidth > width
    // How far one notch of the wheel moves the table sideways.
    readonly property int wheelStep: 60

    implicitWidth: tableWidth
    implicitHeight: tableHeight + (scrolls ? scrollBar.height : 0)
    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
    anchors.alignWhenCentered: false
    width: Math.min(implicitWidth, room)

    FontMetrics {
        id: cellMetrics

        font: table.cellFont
    }

    // The row lines and the outer border, the whole table wide.
    component Lines: Item {
        width: table.tableWidth
        height: table.tableHeight

        // The lines under the header row and between the rows.
        Repeater {
            model: table.rows.length

            delegate: Rectangle {
                required property int index

                y: table.headingRowHeight + index * table.dataRowHeight
                width: table.tableWidth
                height: table.borderWidth
                color: table.borderColor
            }
        }

        Rectangle {
            anchors.fill: parent
            color: "transparent"
            radius: table.radius
            border.width: table.borderWidth
            border.color: table.borderColor
        }
    }

    // It stands still: what scrolls, scrolls within it.
    TextTable {
        id: grid

        objectName: "tableGrid"
        width: table.width
        height: table.tableHeight
        clip: true
        columns: table.headers.map((header, column) => table.rows.map(row => row[column]))
        columnHeaders: table.headers.map(header => table.linesOf(header).join(" "))
        // Each column as wide as the column drawn.
        columnEdges: {
            const edges = [0];
            for (let c = 0; c < columnRepeater.count; ++c) {
                const column = table.column(c);
                edges.push(edges[c] + (column ? column.columnWidth : 0));
            }
            return edges;
        }
        headerHeight: table.headingRowHeight
        rowHeight: table.dataRowHeight
        frozenColumns: table.shownFrozen
        scrolledBy: table.shift
        Accessible.role: Accessible.Table

        Repeater {
            id: columnRepeater

            model: table.headers.length

            // The part of a column in view: one that scrolls is cut where
            // it passes under the ones in place.
            delegate: Item {
                id: column

                required property int index
                readonly property real leftPadding: index === 0 ? table.horizontalMargin : table.columnSpacing / 2
                readonly property real rightPadding: index === table.headers.length - 1 ? table.horizontalMargin
                                                                                         : table.columnSpacing / 2
                readonly property bool frozen: index < table.frozenColumns
                readonly property bool wrapped: frozen && table.frozenWrapped
                // Its widest text on one line, and its widest word or header line.
                readonly property real fullTextWidth: {
                    let widest = headerCell.implicitWidth;
                    for (let r = 0; r < cellRepeater.count; ++r) {
                        const cell = cellRepeater.itemAt(r);
                        widest = Math.max(widest, cell ? cell.implicitWidth : 0);
                    }
                    return widest;
                }
                readonly property real wrappedTextWidth: {
                    let widest = headerCell.implicitWidth;
                    for (const row of table.rows)
                        for (const word of String(row[index]).split(" "))
                            widest = Math.max(widest, cellMetrics.advanceWidth(word));
                    return Math.min(widest, fullTextWidth);
                }
                // Whole pixels, so that every line falls on the pixel grid.
                readonly property real fullWidth: Math.ceil(fullTextWidth) + leftPadding + rightPadding
                readonly property real wrappedWidth: Math.ceil(wrappedTextWidth) + leftPadding + rightPadding
                readonly property real columnWidth: wrapped ? wrappedWidth : fullWidth
                readonly property real drawnX: grid.columnEdges[index] - (index < table.shownFrozen ? 0 : table.shift)
                readonly property real hidden: index < table.shownFrozen ? 0 : Math.max(0, table.scrolledStart - drawnX)

                x: drawnX + hidden
                width: Math.max(0, columnWidth - hidden)
                height: table.tableHeight
                clip: hidden > 0

                Item {
                    x: -column.hidden
                    width: column.columnWidth
                    height: table.tableHeight

                    Column {
                        id: cells

                        x: column.leftPadding

                        Item {
                            id: headerCell

                            readonly property var lines: table.linesOf(table.headers[column.index])

                            objectName: "header" + column.index
                            implicitWidth: headerLines.implicitWidth
                            implicitHeight: table.headingRowHeight
                            width: implicitWidth
                            height: implicitHeight

                            Column {
                                id: headerLines

                                Repeater {
                                    model: headerCell.lines

                                    delegate: Text {
                                        required property int index
                                        required property string modelData

                                        objectName: "header" + column.index + "_" + index
                                        height: table.headingRowHeight / headerCell.lines.length
                                        verticalAlignment: Text.AlignVCenter
                                        text: modelData
                                        font: table.headerFont
                                        Accessible.ignored: true
                                    }
                                }
                            }
                        }

                        Repeater {
                            id: cellRepeater

                            model: table.rows.length

                            delegate: Text {
                                required property int index

                                objectName: "cell" + index + "_" + column.index
                                width: column.wrapped ? Math.ceil(column.wrappedTextWidth) : implicitWidth
                                height: table.dataRowHeight
                                verticalAlignment: Text.AlignVCenter
                                wrapMode: column.wrapped ? Text.WordWrap : Text.NoWrap
                                text: table.rows[index][column.index]
                                font: table.cellFont
                                Accessible.ignored: true
                            }
                        }
                    }

                    // The line on the left of every column but the first.
                    Rectangle {
                        visible: column.index > 0
                        width: table.borderWidth
                        height: parent.height
                        color: table.borderColor
                    }
                }
            }
        }

        // The lines of the columns in place, where they stand.
        Item {
            width: table.scrolledStart
            height: table.tableHeight
            clip: true
            visible: table.shownFrozen > 0

            Lines {}
        }

        // The lines of the columns that scroll, cut where the others stand.
        Item {
            x: table.scrolledStart
            width: grid.width - table.scrolledStart
            height: table.tableHeight
            clip: table.shownFrozen > 0

            Lines {
                x: -table.scrolledStart - table.shift
            }
        }

        // The line between the columns in place and those scrolling under them.
        Rectangle {
            x: table.scrolledStart
            visible: table.shownFrozen > 0
            width: table.borderWidth
            height: table.tableHeight
            color: table.borderColor
        }
    }

    // Over the table, for the touch, the drag and the wheel anywhere on it.
    Flickable {
        id: view

        objectName: "tableView"
        width: table.width
        height: table.tableHeight
        contentWidth: table.tableWidth
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        interactive: table.scrolls

        WheelHandler {
            enabled: table.scrolls
            acceptedModifiers: Qt.ShiftModifier // qmllint disable type
            orientation: Qt.Vertical // qmllint disable type
            onWheel: event => {
                const x = view.contentX - event.angleDelta.y / 120 * table.wheelStep;
                view.contentX = Math.max(0, Math.min(view.contentWidth - view.width, x));
            }
        }
    }

    ScrollBar {
        id: scrollBar

        // How far the part that scrolls reaches.
        readonly property real reach: table.tableWidth - table.scrolledStart

        objectName: "tableScrollBar"
        x: table.scrolledStart
        y: table.tableHeight
        width: table.width - table.scrolledStart
        orientation: Qt.Horizontal // qmllint disable type
        visible: table.scrolls
        policy: ScrollBar.AlwaysOn
        size: reach > 0 ? width / reach : 1
        position: reach > 0 ? view.contentX / reach : 0
        // Dragged or pressed beside its handle: the table follows.
        onPositionChanged: {
            if (pressed)
                view.contentX = position * reach;
        }
    }
}
