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
// drag, the scroll bar, a sideways wheel or Shift with the wheel.
//
// A screen reader reads it as a table (TextTable, named `name`) that scrolls
// with what it shows, each header as its lines joined.
Item {
    id: table

    // One entry per column: a text, or a list of lines stacked in the header.
    property var headers: []
    // One list of cell texts per row.
    property var rows: []
    property alias name: grid.name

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

    readonly property real tableWidth: columnRow.implicitWidth
    readonly property real tableHeight: headingRowHeight + rows.length * dataRowHeight
    readonly property bool scrolls: tableWidth > width
    // How far one notch of the wheel moves the table sideways.
    readonly property int wheelStep: 60

    implicitWidth: tableWidth
    implicitHeight: tableHeight + (scrolls ? scrollBar.height : 0)
    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
    anchors.alignWhenCentered: false
    width: Math.min(implicitWidth, parent ? parent.width : implicitWidth)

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
        clip: true

        WheelHandler {
            enabled: table.scrolls
            acceptedModifiers: Qt.ShiftModifier // qmllint disable type
            orientation: Qt.Vertical // qmllint disable type
            onWheel: event => {
                const x = view.contentX - event.angleDelta.y / 120 * table.wheelStep;
                view.contentX = Math.max(0, Math.min(view.contentWidth - view.width, x));
            }
        }

        TextTable {
            id: grid

            objectName: "tableGrid"
            width: table.tableWidth
            height: table.tableHeight
            columns: table.headers.map((header, column) => table.rows.map(row => row[column]))
            columnHeaders: table.headers.map(header => table.linesOf(header).join(" "))
            // Each column as wide as the column drawn.
            columnEdges: {
                const edges = [0];
                for (let c = 0; c < columnRepeater.count; ++c) {
                    const column = columnRepeater.itemAt(c);
                    edges.push(edges[c] + (column ? column.width : 0));
                }
                return edges;
            }
            headerHeight: table.headingRowHeight
            rowHeight: table.dataRowHeight
            Accessible.role: Accessible.Table

            Row {
                id: columnRow

                Repeater {
                    id: columnRepeater

                    model: table.headers.length

                    delegate: Item {
                        id: column

                        required property int index
                        readonly property real leftPadding: index === 0 ? table.horizontalMargin : table.columnSpacing / 2
                        readonly property real rightPadding: index === table.headers.length - 1 ? table.horizontalMargin
                                                                                                 : table.columnSpacing / 2

                        // Whole pixels, so that every line falls on the pixel grid.
                        implicitWidth: Math.ceil(cells.implicitWidth) + leftPadding + rightPadding
                        implicitHeight: table.tableHeight
                        width: implicitWidth
                        height: implicitHeight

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
                                model: table.rows.length

                                delegate: Text {
                                    required property int index

                                    objectName: "cell" + index + "_" + column.index
                                    height: table.dataRowHeight
                                    verticalAlignment: Text.AlignVCenter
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
    }

    ScrollBar {
        id: scrollBar

        objectName: "tableScrollBar"
        y: table.tableHeight
        width: table.width
        orientation: Qt.Horizontal // qmllint disable type
        visible: table.scrolls
        policy: ScrollBar.AlwaysOn
        size: view.visibleArea.widthRatio
        position: view.visibleArea.xPosition
        // Dragged or pressed beside its handle: the table follows.
        onPositionChanged: {
            if (pressed)
                view.contentX = position * view.contentWidth;
        }
    }
}
