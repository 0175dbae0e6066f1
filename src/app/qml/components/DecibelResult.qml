import Ekhometron

// The decibel result of a sensitivity screen in its box, and under it the
// sentence that says which way to turn the sensitivity, when there is one.
CentredColumn {
    id: block

    required property string result
    required property string sentence
    required property bool sentenceShown

    widthLimit: parent ? parent.width : 0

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
