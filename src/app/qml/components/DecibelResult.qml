import QtQuick
import Ekhometron

// The decibel result of a sensitivity screen in its box, and under it the
// sentence that says which way to turn the sensitivity, when there is one.
Column {
    id: block

    // The last calculation's decibels and its sentence.
    required property decibelReading reading

    width: parent ? parent.width : implicitWidth

    ResultBox {
        objectName: "dbDiffResult"
        text: block.reading.result
    }
    InstructionText {
        objectName: "sentenceText"
        visible: block.reading.sentenceShown
        text: block.reading.sentence
    }
}
