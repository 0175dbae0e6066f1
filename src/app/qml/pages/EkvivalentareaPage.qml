import Ekhometron

// The notch's equivalent area Sп = N × b × h from the probe angle, its height
// and its width.
ScreenFrame {
    objectName: "EkvivalentareaPage"
    calculator: calculator
    firstResult: firstResultLine
    calculateButton: calcButton

    EkvivalentareaCalculator {
        id: calculator
    }

    BackToMenuButton {
        objectName: "backButton"
    }
    Gap {}
    InstructionText {
        objectName: "titleText"
        text: "Расчет эквивалентной площади \"зарубки\""
    }
    Gap {}
    LabelledField {
        name: "angle"
        calculator: calculator
        instruction: "Введите угол ввода ПЭП в градусах. От 38 до 75 градусов."
        pattern: PatternValidator.ProbeAngle
    }
    LabelledField {
        name: "height"
        calculator: calculator
        instruction: "Введите высоту \"зарубки\" h в мм"
        pattern: PatternValidator.UnsignedDecimal
    }
    LabelledField {
        name: "width"
        calculator: calculator
        instruction: "Введите ширину \"зарубки\" b в мм"
        pattern: PatternValidator.UnsignedDecimal
    }
    CoefficientBlock {
        shown: calculator.coefficientShown
        angleResult: calculator.angleResult
        coefficientResult: calculator.coefficientResult
    }
    HeadingText {
        objectName: "resultHeading"
        text: "Результат:"
    }
    Gap {
        size: Theme.closeGap
    }
    InstructionText {
        objectName: "areaCaption"
        text: "Эквивалентная площадь \"зарубки\":"
    }
    FormulaText {
        id: firstResultLine

        objectName: "formulaText"
        text: calculator.formula
    }
    ResultBox {
        objectName: "areaResult"
        text: calculator.areaResult
    }
    Gap {}
    CalculateButton {
        id: calcButton

        objectName: "calculateButton"
        onClicked: calculator.calculate()
    }
    Gap {
        size: Theme.closeGap
    }
    Gap {}
    CoefficientCurve {
        reading: calculator.curve
    }
}
