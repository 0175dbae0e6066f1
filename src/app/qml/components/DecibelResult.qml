import QtQuick
import Ekhometron

// The decibel result of a sensitivity screen in its box, and under it the
// sentence that says which way to turn the sensitivity, when there is one.
Column {
    id: block

    required property string result
    required property string sentence
    required property bool sentenceShown

    width: parent ? parent.width : implicitWidth

    ResultBox {
        objectName: "dbDiffResult"
        text: block.result
    }
    InstructionText {
        objectName: "sentenceText"
        visible: block.sentenceShown
        text: block.sentence
    }
}
