import Ekhometron

// The sensitivity setting when the normative document gives only an
// equivalent area: the notch's own area N × h × b at the probe angle, then
// 20·lg(S плоск / S зарубки).
ScreenFrame {
    objectName: "Zamenasop2Page"
    calculator: calculator
    firstResult: firstResultLine
    calculateButton: calcButton

    Zamenasop2Calculator {
        id: calculator
    }

    BackToMenuButton {
        objectName: "backButton"
    }
    Gap {}
    InstructionText {
        objectName: "titleText"
        text: "Настройка чувствительности по имеющейся в распоряжении \"зарубке\", если в НТД указана только эквивалентная площадь"
    }
    Gap {
        size: Theme.closeGap
    }
    Gap {}
    LabelledField {
        name: "equivArea"
        calculator: calculator
        instruction: "Введите эквивалентную площадь дефекта, обнаруживаемого по НТД"
        pattern: PatternValidator.UnsignedDecimal
    }
    LabelledField {
        name: "angle"
        calculator: calculator
        instruction: "Введите угол ввода ПЭП в градусах. От 38 до 75 градусов."
        pattern: PatternValidator.ProbeAngle
    }
    LabelledField {
        name: "hAvail"
        calculator: calculator
        instruction: "Введите высоту \"зарубки\" h имеющегося настроечного образца в мм"
        pattern: PatternValidator.UnsignedDecimal
        gapBelow: 0
    }
    LabelledField {
        name: "bAvail"
        calculator: calculator
        instruction: "Введите ширину \"зарубки\" b имеющегося настроечного образца в мм"
        pattern: PatternValidator.UnsignedDecimal
    }
    CoefficientBlock {
        lead: "Углу  "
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
        objectName: "notchAreaCaption"
        text: "Получим эквивалентную площадь \"зарубки\""
    }
    FormulaText {
        id: firstResultLine

        objectName: "notchAreaFormulaText"
        text: calculator.notchAreaFormula
    }
    InstructionText {
        objectName: "thusCaption"
        text: "Таким образом:"
    }
    FormulaText {
        objectName: "dbFormulaText"
        text: calculator.dbFormula
    }
    // Zero gets its own sentence here; only NaN gets none.
    DecibelResult {
        reading: calculator.decibels
    }
    Gap {
        size: Theme.closeGap
    }
    CalculateButton {
        id: calcButton

        objectName: "calculateButton"
        onClicked: calculator.calculate()
    }
    Gap {}
    CoefficientCurve {
        reading: calculator.curve
    }
}
