import Ekhometron

// The sensitivity setting with regard to depth: the normative reflector S₁
// at r₁ against the block's S₂ at r₂ by the far-field law,
// 20·lg(S₁/S₂) − 40·lg(r₁/r₂), less the attenuation over the difference.
ScreenFrame {
    objectName: "UchetGlubinyPage"
    calculator: calculator
    firstResult: firstResultLine
    calculateButton: calcButton

    UchetGlubinyCalculator {
        id: calculator
    }

    BackToMenuButton {
        objectName: "backButton"
    }
    Gap {}
    InstructionText {
        objectName: "titleText"
        text: "Настройка чувствительности с учетом глубины залегания отражателя"
    }
    Gap {}
    InstructionText {
        objectName: "explanationText"
        text: "Для дальней зоны ПЭП: амплитуда эхосигнала от плоскодонного отражателя пропорциональна его эквивалентной площади и обратно пропорциональна квадрату расстояния по лучу."
    }
    Gap {}
    LabelledField {
        name: "equivArea"
        calculator: calculator
        instruction: "Введите эквивалентную площадь S₁, заданную НТД, в мм²"
        pattern: PatternValidator.UnsignedDecimal
    }
    LabelledField {
        name: "depthNorm"
        calculator: calculator
        instruction: "Введите расстояние по лучу r₁ до контролируемого сечения в мм"
        pattern: PatternValidator.UnsignedDecimal
    }
    LabelledField {
        name: "refArea"
        calculator: calculator
        instruction: "Введите эквивалентную площадь S₂ отражателя настроечного образца в мм²"
        pattern: PatternValidator.UnsignedDecimal
    }
    LabelledField {
        name: "depthRef"
        calculator: calculator
        instruction: "Введите расстояние по лучу r₂ до отражателя настроечного образца в мм"
        pattern: PatternValidator.UnsignedDecimal
    }
    LabelledField {
        name: "attenuation"
        calculator: calculator
        instruction: "Введите коэффициент затухания δ в дБ/м (0, если затухание не учитывается)"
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

        objectName: "areaFormulaText"
        text: calculator.areaFormula
    }
    FormulaText {
        objectName: "distanceFormulaText"
        text: calculator.distanceFormula
    }
    FormulaText {
        objectName: "attenuationFormulaText"
        text: calculator.attenuationFormula
    }
    FormulaText {
        objectName: "dbDiffFormulaText"
        text: calculator.dbDiffFormula
    }
    Gap {
        size: Theme.closeGap
    }
    // Zero gets its own sentence, as by an available notch; only NaN gets none.
    DecibelResult {
        result: calculator.dbDiffResult
        sentence: calculator.sentence
        sentenceShown: calculator.sentenceShown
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
}
