import Ekhometron

// The sensitivity correction 20·lg(S₁/S₂) when the available block's notch
// differs from the normative one.
ScreenFrame {
    objectName: "Zamenasop1Page"
    calculateButton: calcButton

    Zamenasop1Calculator {
        id: state

        hNormText: hNormField.text
        bNormText: bNormField.text
        hAvailText: hAvailField.text
        bAvailText: bAvailField.text
    }

    BackToMenuButton {
        objectName: "backButton"
    }
    Gap {
        size: 10
    }
    InstructionText {
        objectName: "titleText"
        text: "Замена настроечного образца с одной \"зарубкой\" на настроечный образец с другой \"зарубкой\", без учета глубины залегания \"зарубки\"."
    }
    Gap {
        size: 10
    }
    InstructionText {
        objectName: "introText"
        text: "Введите параметры h и b \"зарубки\" по нормативному документу, а затем введите параметры h и b \"зарубки\" вашего настроечного образца."
    }
    Gap {
        size: 10
    }
    InstructionText {
        objectName: "outcomeText"
        text: "В результате вы получите значение, на которое надо уменьшить или увеличить чувствительность дефектоскопа. "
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
        id: hNormInstruction

        objectName: "hNormInstruction"
        text: "Введите высоту нормативной \"зарубки\" h в мм"
    }
    Gap {
        size: 20
    }
    DecimalField {
        id: hNormField

        objectName: "hNormField"
        instruction: hNormInstruction.text
        pattern: PatternValidator.UnsignedDecimal
    }
    Gap {
        size: 20
    }
    InstructionText {
        id: bNormInstruction

        objectName: "bNormInstruction"
        text: "Введите ширину нормативной \"зарубки\" b в мм"
    }
    Gap {
        size: 20
    }
    DecimalField {
        id: bNormField

        objectName: "bNormField"
        instruction: bNormInstruction.text
        pattern: PatternValidator.UnsignedDecimal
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
    DecimalField {
        id: hAvailField

        objectName: "hAvailField"
        instruction: hAvailInstruction.text
        pattern: PatternValidator.UnsignedDecimal
    }
    Gap {
        size: 20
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
    HeadingText {
        objectName: "resultHeading"
        text: "Результат:"
    }
    Gap {
        size: 10
    }
    FormulaText {
        objectName: "ratioFormulaText"
        text: state.ratioFormula
    }
    FormulaText {
        objectName: "areaRatioFormulaText"
        text: state.areaRatioFormula
    }
    FormulaText {
        objectName: "lgRatioFormulaText"
        text: state.lgRatioFormula
    }
    Gap {
        size: 10
    }
    // No sentence for zero: this screen never says that no change is needed.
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
    Gap {
        size: 10
    }
}
