import Ekhometron

// The sensitivity correction 20·lg(S₁/S₂) when the available block's notch
// differs from the normative one.
ScreenFrame {
    objectName: "Zamenasop1Page"
    calculator: calculator
    firstResult: firstResultLine
    calculateButton: calcButton

    Zamenasop1Calculator {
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
        text: "Замена настроечного образца с одной \"зарубкой\" на настроечный образец с другой \"зарубкой\", без учета глубины залегания \"зарубки\"."
    }
    Gap {
        size: Theme.closeGap
    }
    InstructionText {
        objectName: "introText"
        text: "Введите параметры h и b \"зарубки\" по нормативному документу, а затем введите параметры h и b \"зарубки\" вашего настроечного образца."
    }
    Gap {
        size: Theme.closeGap
    }
    InstructionText {
        objectName: "outcomeText"
        text: "В результате вы получите значение, на которое надо уменьшить или увеличить чувствительность дефектоскопа. "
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
        name: "hNorm"
        calculator: calculator
        instruction: "Введите высоту нормативной \"зарубки\" h в мм"
        pattern: PatternValidator.UnsignedDecimal
    }
    LabelledField {
        name: "bNorm"
        calculator: calculator
        instruction: "Введите ширину нормативной \"зарубки\" b в мм"
        pattern: PatternValidator.UnsignedDecimal
    }
    LabelledField {
        name: "hAvail"
        calculator: calculator
        instruction: "Введите высоту \"зарубки\" h имеющегося настроечного образца в мм"
        pattern: PatternValidator.UnsignedDecimal
    }
    LabelledField {
        name: "bAvail"
        calculator: calculator
        instruction: "Введите ширину \"зарубки\" b имеющегося настроечного образца в мм"
        pattern: PatternValidator.UnsignedDecimal
    }
    HeadingText {
        objectName: "resultHeading"
        text: "Результат:"
    }
    Gap {
        size: Theme.closeGap
    }
    FormulaText {
        id: firstResultLine

        objectName: "ratioFormulaText"
        text: calculator.ratioFormula
    }
    FormulaText {
        objectName: "areaRatioFormulaText"
        text: calculator.areaRatioFormula
    }
    FormulaText {
        objectName: "lgRatioFormulaText"
        text: calculator.lgRatioFormula
    }
    Gap {
        size: Theme.closeGap
    }
    // No sentence for zero: this screen never says that no change is needed.
    DecibelResult {
        result: calculator.dbDiffResult
        sentence: calculator.sentence
        sentenceShown: calculator.sentenceShown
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
