import QtQuick
import Ekhometron

// The probe angle and its coefficient from the curve, in boxes, with the
// figure they come from. Off the curve an empty line stands in its place.
Column {
    id: block

    // The block of the last calculation, its words with it.
    required property coefficientReading reading

    width: parent ? parent.width : implicitWidth

    // An item of the row: as high as the row, its parts centred on it on
    // whole pixels, and moved to centre the line it lands on.
    component Part: Item {
        id: part

        // The height of the row's lines.
        required property real lineHeight
        default property alias parts: partRow.data
        // How far this part's line falls short of the row's width, halved:
        // set by the row once it has placed its parts.
        property real lineShift: 0

        implicitWidth: partRow.implicitWidth
        implicitHeight: lineHeight

        Row {
            id: partRow

            x: part.lineShift
            height: part.height
        }
    }

    // As wide as its row, centred; the row and the line under it keep within
    // the screen's column.
    Column {
        id: coefficientBlock

        objectName: "coefficientBlock"
        x: (block.width - width) / 2
        width: Math.min(implicitWidth, block.width)
        visible: block.reading.shown

        // One line where it fits; else it wraps between words, each value
        // kept with the word before it, and every line centred.
        Flow {
            id: row

            readonly property real lineHeight: Math.max(angleBox.implicitHeight, coefficientBox.implicitHeight,
                                                        leadText.implicitHeight)
            readonly property real oneLineWidth: anglePart.implicitWidth + verbText.implicitWidth
                                                 + nounText.implicitWidth + coefficientBox.implicitWidth
            readonly property bool oneLine: oneLineWidth <= block.width

            objectName: "coefficientRow"
            x: (coefficientBlock.width - width) / 2
            width: Math.min(oneLineWidth, block.width)

            onPositioningComplete: {
                const parts = [anglePart, verbPart, coefficientPart];
                for (const part of parts) {
                    let end = 0;
                    for (const other of parts)
                        if (other.y === part.y)
                            end = Math.max(end, other.x + other.width);
                    part.lineShift = oneLine ? 0 : Math.round((width - end) / 2);
                }
            }

            Part {
                id: anglePart

                lineHeight: row.lineHeight

                InstructionText {
                    id: leadText

                    anchors.horizontalCenter: undefined
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.alignWhenCentered: true
                    width: implicitWidth
                    text: block.reading.lead
                }
                ResultBox {
                    id: angleBox

                    objectName: "angleResult"
                    anchors.horizontalCenter: undefined
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.alignWhenCentered: true
                    width: implicitWidth
                    text: block.reading.angleText
                }
            }
            Part {
                id: verbPart

                lineHeight: row.lineHeight

                InstructionText {
                    id: verbText

                    visible: !row.oneLine
                    anchors.horizontalCenter: undefined
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.alignWhenCentered: true
                    width: implicitWidth
                    text: block.reading.verb
                }
                // In one line the two words are one text, drawn to the pixel
                // as the row always was.
                InstructionText {
                    visible: row.oneLine
                    anchors.horizontalCenter: undefined
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.alignWhenCentered: true
                    width: implicitWidth
                    text: block.reading.verb + block.reading.noun
                }
            }
            Part {
                id: coefficientPart

                lineHeight: row.lineHeight

                InstructionText {
                    id: nounText

                    visible: !row.oneLine
                    anchors.horizontalCenter: undefined
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.alignWhenCentered: true
                    width: implicitWidth
                    text: block.reading.noun
                }
                ResultBox {
                    id: coefficientBox

                    objectName: "coefficientResult"
                    anchors.horizontalCenter: undefined
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.alignWhenCentered: true
                    width: implicitWidth
                    text: block.reading.coefficientText
                }
            }
        }
        InstructionText {
            anchors.horizontalCenter: undefined
            x: (coefficientBlock.width - width) / 2
            width: Math.min(implicitWidth, block.width)
            text: block.reading.source
        }
    }
    // As wide as the block: an empty text is no wider than nothing, and the
    // column would pass over it.
    InstructionText {
        objectName: "coefficientPlaceholder"
        visible: !block.reading.shown
        width: block.width
        text: ""
    }
}
