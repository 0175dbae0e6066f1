import QtQuick
import Ekhometron

// The notch's equivalent area Sп = N × b × h from the probe angle, its height
// and its width.
ScreenFrame {
    objectName: "EkvivalentareaPage"
    calculateButton: calcButton

    EkvivalentareaCalculator {
        id: state

        widthText: widthField.text
        heightText: heightField.text
        angleText: angleField.text
    }

    BackToMenuButton {
        objectName: "backButton"
    }
    Gap {
        size: 20
    }
    InstructionText {
        objectName: "titleText"
        text: "Расчет эквивалентной площади \"зарубки\""
    }
    Gap {
        size: 20
    }
    InstructionText {
        id: angleInstruction

        objectName: "angleInstruction"
        text: "Введите угол ввода ПЭП в градусах. От 38 до 75 градусов."
    }
    Gap {
        size: 20
    }
    DecimalField {
        id: angleField

        objectName: "angleField"
        instruction: angleInstruction.text
        pattern: PatternValidator.ProbeAngle
    }
    Gap {
        size: 20
    }
    InstructionText {
        id: heightInstruction

        objectName: "heightInstruction"
        text: "Введите высоту \"зарубки\" h в мм"
    }
    Gap {
        size: 20
    }
    DecimalField {
        id: heightField

        objectName: "heightField"
        instruction: heightInstruction.text
        pattern: PatternValidator.UnsignedDecimal
    }
    Gap {
        size: 20
    }
    InstructionText {
        id: widthInstruction

        objectName: "widthInstruction"
        text: "Введите ширину \"зарубки\" b в мм"
    }
    Gap {
        size: 20
    }
    DecimalField {
        id: widthField

        objectName: "widthField"
        instruction: widthInstruction.text
        pattern: PatternValidator.UnsignedDecimal
    }
    Gap {
        size: 20
    }
    CentredColumn {
        objectName: "coefficientBlock"
        widthLimit: parent ? parent.width : 0
        visible: state.coefficientShown

        Row {
            InstructionText {
                anchors.verticalCenter: parent.verticalCenter
                text: "Углу "
            }
            ResultBox {
                objectName: "angleResult"
                anchors.verticalCenter: parent.verticalCenter
                text: state.angleResult
            }
            InstructionText {
                anchors.verticalCenter: parent.verticalCenter
                text: "соответствует коэффициент "
            }
            ResultBox {
                objectName: "coefficientResult"
                anchors.verticalCenter: parent.verticalCenter
                text: state.coefficientResult
            }
        }
        InstructionText {
            text: "согласно рисунка 22 ГОСТ Р 55724-2013"
        }
    }
    // Below 38 degrees an empty text stands in the block's place.
    InstructionText {
        objectName: "coefficientPlaceholder"
        visible: !state.coefficientShown
        text: ""
    }
    HeadingText {
        objectName: "resultHeading"
        text: "Результат:"
    }
    Gap {
        size: 10
    }
    InstructionText {
        objectName: "areaCaption"
        text: "Эквивалентная площадь \"зарубки\":"
    }
    FormulaText {
        objectName: "formulaText"
        text: state.formula
    }
    ResultBox {
        objectName: "areaResult"
        text: state.areaResult
    }
    Gap {
        size: 20
    }
    CalculateButton {
        id: calcButton

        objectName: "calculateButton"
        onClicked: state.calculate()
    }
    Gap {
        size: 10
    }
    Gap {
        size: 20
    }
}
