import Ekhometron

// The equivalent area of a detected defect from the testing sensitivity and
// the decibel difference: S × 10^(dA/20).
ScreenFrame {
    objectName: "SdefektaPage"
    calculator: calculator
    firstResult: firstResultLine
    calculateButton: calcButton

    SdefektaCalculator {
        id: calculator
    }

    BackToMenuButton {
        objectName: "backButton"
    }
    Gap {
        size: Theme.closeGap
    }
    InstructionText {
        objectName: "titleText"
        text: "Расчёт эквивалентной площади дефекта, выраженной в децибелах.     "
    }
    Gap {
        size: Theme.closeGap
    }
    HeadingText {
        objectName: "inputHeading"
        text: "Исходные данные:"
    }
    Gap {
        size: Theme.closeGap
    }
    LabelledField {
        name: "area"
        calculator: calculator
        instruction: "Введите эквивалентную площадь искомого дефекта (чувствительность контроля) в мм²"
        pattern: PatternValidator.UnsignedDecimal
    }
    LabelledField {
        name: "difference"
        calculator: calculator
        instruction: "Введите разницу в децибелах между искомым и обнаруженным дефектом"
        pattern: PatternValidator.SignedDecimal
    }
    HeadingText {
        objectName: "resultHeading"
        text: "Результат:"
    }
    Gap {
        size: Theme.closeGap
    }
    FormulaText {
        objectName: "formulaText"
        text: "Sрасчет = Sисходн * 10 (степень-(dA/20)) ="
    }
    FormulaText {
        id: firstResultLine

        objectName: "substitutionText"
        text: calculator.substitution
    }
    Gap {
        size: Theme.closeGap
    }
    InstructionText {
        objectName: "areaCaption"
        text: "Размер обнаруженного дефекта, мм²"
    }
    ResultBox {
        objectName: "detectedAreaResult"
        text: calculator.detectedAreaResult
    }
    Gap {
        size: Theme.closeGap
    }
    CalculateButton {
        id: calcButton

        objectName: "calculateButton"
        onClicked: calculator.calculate()
    }
    Gap {
        size: Theme.closeGap
    }
}
