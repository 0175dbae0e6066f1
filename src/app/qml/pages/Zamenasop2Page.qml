import QtQuick
import Ekhometron

// The sensitivity setting when the normative document gives only an
// equivalent area: the notch's own area N × h × b at the probe angle, then
// 20·lg(S плоск / S зарубки).
ScreenFrame {
    objectName: "Zamenasop2Page"
    calculateButton: calcButton

    Zamenasop2Calculator {
        id: state

        equivAreaText: equivAreaField.text
        angleText: angleField.text
        hAvailText: hAvailField.text
        bAvailText: bAvailField.text
    }

    BackToMenuButton {
        objectName: "backButton"
    }
    Gap {
        size: 20
    }
    InstructionText {
        objectName: "titleText"
        text: "Настройка чувствительности по имеющейся в распоряжении \"зарубке\", если в НТД указана только эквивалентная площадь"
    }
    Gap {
        size: 10
    }
    Gap {
        size: 20
    }
    InstructionText {
        id: equivAreaInstruction

        objectName: "equivAreaInstruction"
        text: "Введите эквивалентную площадь дефекта, обнаруживаемого по НТД"
    }
    Gap {
        size: 20
    }
    DecimalField {
        id: equivAreaField

        objectName: "equivAreaField"
        instruction: equivAreaInstruction.text
        pattern: PatternValidator.UnsignedDecimal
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
        id: hAvailInstruction

        objectName: "hAvailInstruction"
        text: "Введите высоту \"зарубки\" h имеющегося настроечного образца в мм"
    }
    Gap {
        size: 20
    }
    // The one field without even an empty label; our fields draw none, so it
    // looks like the others. No gap follows it.
    DecimalField {
        id: hAvailField

        objectName: "hAvailField"
        instruction: hAvailInstruction.text
        pattern: PatternValidator.UnsignedDecimal
    }
    InstructionText {
        id: bAvailInstruction

        objectName: "bAvailInstruction"
        text: "Введите ширину \"зарубки\" b имеющегося настроечного образца в мм"
    }
    Gap {
        size: 20
    }
    DecimalField {
        id: bAvailField

        objectName: "bAvailField"
        instruction: bAvailInstruction.text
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
                text: "Углу  "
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
        objectName: "notchAreaCaption"
        text: "Получим эквивалентную площадь \"зарубки\""
    }
    FormulaText {
        objectName: "notchAreaFormulaText"
        text: state.notchAreaFormula
    }
    InstructionText {
        objectName: "thusCaption"
        text: "Таким образом:"
    }
    FormulaText {
        objectName: "dbFormulaText"
        text: state.dbFormula
    }
    // Zero gets its own sentence here; only NaN gets none.
    DecibelResult {
        result: state.dbDiffResult
        sentence: state.sentence
        sentenceShown: state.sentenceShown
    }
    Gap {
        size: 10
    }
    CalculateButton {
        id: calcButton

        objectName: "calculateButton"
        onClicked: state.calculate()
    }
}
