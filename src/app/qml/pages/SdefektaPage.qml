import Ekhometron

// The equivalent area of a detected defect from the testing sensitivity and
// the decibel difference: S × 10^(dA/20).
ScreenFrame {
    objectName: "SdefektaPage"
    calculateButton: calcButton

    SdefektaCalculator {
        id: state

        areaText: areaField.text
        differenceText: differenceField.text
    }

    BackToMenuButton {
        objectName: "backButton"
    }
    Gap {
        size: 10
    }
    InstructionText {
        objectName: "titleText"
        text: "Расчёт эквивалентной площади дефекта, выраженной в децибелах.     "
    }
    Gap {
        size: 10
    }
    HeadingText {
        objectName: "inputHeading"
        text: "Исходные данные:"
    }
    Gap {
        size: 10
    }
    InstructionText {
        id: areaInstruction

        objectName: "areaInstruction"
        text: "Введите эквивалентную площадь искомого дефекта (чувствительность контроля) в мм²"
    }
    Gap {
        size: 20
    }
    DecimalField {
        id: areaField

        objectName: "areaField"
        instruction: areaInstruction.text
        pattern: PatternValidator.UnsignedDecimal
    }
    Gap {
        size: 20
    }
    InstructionText {
        id: differenceInstruction

        objectName: "differenceInstruction"
        text: "Введите разницу в децибелах между искомым и обнаруженным дефектом"
    }
    Gap {
        size: 20
    }
    DecimalField {
        id: differenceField

        objectName: "differenceField"
        instruction: differenceInstruction.text
        pattern: PatternValidator.SignedDecimal
    }
    Gap {
        size: 20
    }
    HeadingText {
        objectName: "resultHeading"
        text: "Результат:"
    }
    Gap {
        size: 10
    }
    FormulaText {
        objectName: "formulaText"
        text: "Sрасчет = Sисходн * 10 (степень-(dA/20)) ="
    }
    FormulaText {
        objectName: "substitutionText"
        text: state.substitution
    }
    Gap {
        size: 10
    }
    InstructionText {
        objectName: "areaCaption"
        text: "Размер обнаруженного дефекта, мм²"
    }
    ResultBox {
        objectName: "detectedAreaResult"
        text: state.detectedAreaResult
    }
    Gap {
        size: 10
    }
    CalculateButton {
        id: calcButton

        objectName: "calculateButton"
        onClicked: state.calculate()
    }
    Gap {
        size: 10
    }
}
