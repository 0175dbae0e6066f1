import Ekhometron

// The probe angle in a second material by Snell's law, over a reference table
// of sound velocities. The table is wide, so the screen keeps only a narrow
// inset.
ScreenFrame {
    objectName: "SnelliusPage"
    calculator: calculator
    firstResult: firstResultLine
    inset: Theme.wideFrameInset
    calculateButton: calcButton

    SnelliusCalculator {
        id: calculator
    }

    Gap {
        size: Theme.closeGap
    }
    BackToMenuButton {
        objectName: "backButton"
    }
    Gap {}
    InstructionText {
        objectName: "lawText"
        text: "Расчет угла ввода ПЭП производится по закону Снеллиуса "
    }
    Gap {}
    InstructionText {
        objectName: "waveTypeText"
        text: "При определении угла ввода ПЭП типы волн (продольная, поперечная) в материалах № 1 и № 2 должны совпадать."
    }
    Gap {}
    LabelledField {
        name: "alpha1"
        calculator: calculator
        instruction: "Введите угол ввода ПЭП в материале № 1 в градусах от 0 до 90."
        pattern: PatternValidator.UnsignedDecimal
    }
    LabelledField {
        name: "v1"
        calculator: calculator
        instruction: "Введите скорость ультразвуковой волны в материале № 1 в м/с"
        pattern: PatternValidator.UnsignedDecimal
    }
    LabelledField {
        name: "v2"
        calculator: calculator
        instruction: "Введите скорость ультразвуковой волны в материале № 2 в м/с"
        pattern: PatternValidator.UnsignedDecimal
    }
    Gap {
        size: Theme.closeGap
    }
    HeadingText {
        objectName: "resultHeading"
        text: "Результат:"
    }
    Gap {}
    InstructionText {
        objectName: "alpha2Caption"
        text: "Угол ввода ПЭП в материале № 2 составит:"
    }
    FormulaText {
        objectName: "formulaText"
        text: "α₂ = arcsin(v₂ * sin α₁ / v₁) ="
    }
    FormulaText {
        id: firstResultLine

        objectName: "substitutionText"
        text: calculator.substitution
    }
    ResultBox {
        objectName: "alpha2Result"
        text: calculator.alpha2Result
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
    Gap {
        size: Theme.closeGap
    }
    InstructionText {
        id: tableTitle

        objectName: "tableTitle"
        text: "Таблица \"Скорости распространения ультразвуковых волн в материалах\""
    }
    Gap {
        size: Theme.closeGap
    }
    DataTable {
        objectName: "velocityTable"
        headers: [["Материал"], ["Скорость", "продольной", "волны, м/с"], ["Скорость", "поперечной", "волны, м/с"]]
        rows: calculator.velocityRows
        name: tableTitle.text
        headerFont.italic: true
        headerFont.pixelSize: Theme.velocityHeaderSize
        radius: Theme.velocityTableRadius
    }
}
