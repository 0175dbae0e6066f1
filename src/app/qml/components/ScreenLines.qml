import QtQuick
import Ekhometron

// What a screen shows under its fields, line by line as its calculator lists
// them (the table of lines of its core state): each line drawn by its kind,
// under its name, with the gap under it, and hidden, gap and all, while the
// calculation says so. A table is the page's own, drawn after these lines.
Column {
    id: lines

    required property ScreenCalculator calculator
    // The first line made from the calculation, which the frame brings into
    // view after a calculation from the keyboard.
    // (Set by that line once it is made.)
    property Item firstResult: null

    objectName: "screenLines"
    width: parent ? parent.width : implicitWidth

    // The pieces are made by a Loader, in a context of its own, which Qt 6.4
    // refuses for components bound to their file (ComponentBehavior: Bound):
    // so they reach their line, and the line its list, by id, which qmllint
    // cannot follow into a component.
    // qmllint disable unqualified
    component ScreenLine: Column {
        id: line

        required property int index
        required property int kind
        required property string name
        required property int gap
        required property string text
        required property bool shown
        required property var reading
        // Whether the record copies it (tests hold the two together).
        required property bool recorded
        readonly property Item piece: loader.item as Item
        onPieceChanged: {
            if (index === lines.calculator.firstResultLine)
                lines.firstResult = piece;
        }

        // The line with its gap, hidden together: "<name>Line".
        objectName: name + "Line"
        width: lines.width
        visible: shown && kind !== ScreenCalculator.Table

        // As large as the piece, which keeps within the column and centres
        // itself in it as every item of a screen does.
        Loader {
            id: loader

            anchors.horizontalCenter: parent.horizontalCenter
            anchors.alignWhenCentered: false
            sourceComponent: {
                switch (line.kind) {
                case ScreenCalculator.Heading:
                    return heading;
                case ScreenCalculator.Caption:
                    return caption;
                case ScreenCalculator.Formula:
                    return formula;
                case ScreenCalculator.Result:
                    return result;
                case ScreenCalculator.Coefficient:
                    return coefficient;
                case ScreenCalculator.Decibels:
                    return decibels;
                }
                return null;
            }
        }
        Gap {
            size: line.gap === ScreenCalculator.CloseGap ? Theme.closeGap
                : line.gap === ScreenCalculator.ItemGap ? Theme.itemGap : 0
        }

        Component {
            id: heading

            HeadingText {
                objectName: line.name
                anchors.horizontalCenter: undefined
                width: Math.min(implicitWidth, line.width)
                text: line.text
            }
        }
        Component {
            id: caption

            InstructionText {
                objectName: line.name
                anchors.horizontalCenter: undefined
                width: Math.min(implicitWidth, line.width)
                text: line.text
            }
        }
        Component {
            id: formula

            FormulaText {
                objectName: line.name
                anchors.horizontalCenter: undefined
                width: Math.min(implicitWidth, line.width)
                text: line.text
            }
        }
        Component {
            id: result

            ResultBox {
                objectName: line.name
                anchors.horizontalCenter: undefined
                width: Math.min(implicitWidth, line.width)
                text: line.text
            }
        }
        Component {
            id: coefficient

            CoefficientBlock {
                objectName: line.name
                width: line.width
                lead: line.reading.lead
                shown: line.reading.shown
                angleResult: line.reading.angleText
                coefficientResult: line.reading.coefficientText
            }
        }
        Component {
            id: decibels

            DecibelResult {
                objectName: line.name
                width: line.width
                result: line.reading.result
                sentence: line.reading.sentence
                sentenceShown: line.reading.sentenceShown
            }
        }
    }

    // qmllint enable unqualified

    Repeater {
        id: repeater

        model: lines.calculator.lines
        delegate: ScreenLine {}
    }
}
