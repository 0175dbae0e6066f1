import QtQuick
import Ekhometron

// An instruction over its numeric field, with the gaps around the field. The
// instruction and the field are named after `name`: "<name>Instruction" and
// "<name>Field"; a screen reader reads the instruction as the field's name.
// What is typed is the calculator's field of the same name, whose row gives
// the instruction and the filter.
Column {
    id: block

    required property string name
    required property ScreenCalculator calculator
    property string instruction: calculator.instructionOf(name)
    property alias pattern: field.pattern
    property alias text: field.text
    readonly property alias field: field
    // Between the instruction and the field, and under the field.
    property int gapAbove: Theme.itemGap
    property int gapBelow: Theme.itemGap

    width: parent ? parent.width : implicitWidth

    Component.onCompleted: calculator.setFieldText(name, text)

    InstructionText {
        objectName: block.name + "Instruction"
        text: block.instruction
    }
    Gap {
        size: block.gapAbove
    }
    DecimalField {
        id: field

        objectName: block.name + "Field"
        FieldInput.name: block.name
        instruction: block.instruction
        pattern: block.calculator.patternOf(block.name)
        onTextChanged: block.calculator.setFieldText(block.name, text)
    }
    Gap {
        size: block.gapBelow
    }
}
