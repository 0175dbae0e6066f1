import QtQuick
import Ekhometron

// The probe angle and its coefficient from the curve, in boxes, with the
// figure they come from. Off the curve an empty line stands in its place.
Column {
    id: block

    required property bool shown
    required property string angleResult
    required property string coefficientResult
    // The words before the angle's box.
    property string lead: "Углу "

    width: parent ? parent.width : implicitWidth

    // As wide as its row, centred; the row and the line under it keep within
    // the screen's column.
    Column {
        id: coefficientBlock

        objectName: "coefficientBlock"
        x: (block.width - width) / 2
        width: Math.min(implicitWidth, block.width)
        visible: block.shown

        Row {
            x: (coefficientBlock.width - width) / 2
            width: Math.min(implicitWidth, block.width)

            // In the row each part keeps its own width, centred on whole pixels.
            InstructionText {
                anchors.horizontalCenter: undefined
                anchors.verticalCenter: parent.verticalCenter
                anchors.alignWhenCentered: true
                width: implicitWidth
                text: block.lead
            }
            ResultBox {
                objectName: "angleResult"
                anchors.horizontalCenter: undefined
                anchors.verticalCenter: parent.verticalCenter
                anchors.alignWhenCentered: true
                width: implicitWidth
                text: block.angleResult
            }
            InstructionText {
                anchors.horizontalCenter: undefined
                anchors.verticalCenter: parent.verticalCenter
                anchors.alignWhenCentered: true
                width: implicitWidth
                text: "соответствует коэффициент "
            }
            ResultBox {
                objectName: "coefficientResult"
                anchors.horizontalCenter: undefined
                anchors.verticalCenter: parent.verticalCenter
                anchors.alignWhenCentered: true
                width: implicitWidth
                text: block.coefficientResult
            }
        }
        InstructionText {
            anchors.horizontalCenter: undefined
            x: (coefficientBlock.width - width) / 2
            width: Math.min(implicitWidth, block.width)
            text: "согласно рисунка 22 ГОСТ Р 55724-2013"
        }
    }
    InstructionText {
        objectName: "coefficientPlaceholder"
        visible: !block.shown
        text: ""
    }
}
