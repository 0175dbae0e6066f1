pragma ComponentBehavior: Bound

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

    component ScreenLine: Column {
        id: line

        required property int index
        required property int kind
        required property string name
        required property int gap
        required property string text
        required property bool shown
        required property var reading
        // The piece drawn for the line's kind, made once with the line.
        property Item piece: null
        onPieceChanged: {
            if (index === lines.calculator.firstResultLine)
                lines.firstResult = piece;
        }

        // The line with its gap, hidden together: "<name>Line".
        objectName: name + "Line"
        width: lines.width
        visible: shown && kind !== ScreenCalculator.Table

        // As large as the piece, which keeps within the column and centres
        // itself in it as every item of a screen does. (What a Loader would
        // be, but Qt 6.4's Loader refuses the components of a bound file:
        // it makes them in a context of its own.)
        Item {
            id: holder

            anchors.horizontalCenter: parent.horizontalCenter
            anchors.alignWhenCentered: false
            width: line.piece ? line.piece.width : 0
            height: line.piece ? line.piece.height : 0

            Component.onCompleted: {
                const piece = holder.pieceOf(line.kind);
                if (piece)
                    line.piece = piece.createObject(holder) as Item;
            }

            function pieceOf(kind: int): Component {
                switch (kind) {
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

    Repeater {
        id: repeater

        model: lines.calculator.lines
        delegate: ScreenLine {}
    }
}
