import Ekhometron

// The probe angle in a second material by Snell's law, over a reference table
// of sound velocities. The table is wide, so the screen keeps only a 1-pixel
// inset.
ScreenFrame {
    objectName: "SnelliusPage"
    inset: 1
    calculateButton: calcButton

    SnelliusCalculator {
        id: state

        v1Text: v1Field.text
        v2Text: v2Field.text
        alpha1Text: alpha1Field.text
    }

    Gap {
        size: 10
    }
    BackToMenuButton {
        objectName: "backButton"
    }
    Gap {
        size: 20
    }
    InstructionText {
        objectName: "lawText"
        text: "Расчет угла ввода ПЭП производится по закону Снеллиуса "
    }
    Gap {
        size: 20
    }
    InstructionText {
        objectName: "waveTypeText"
        text: "При определении угла ввода ПЭП типы волн (продольная, поперечная) в материалах № 1 и № 2 должны совпадать."
    }
    Gap {
        size: 20
    }
    InstructionText {
        id: alpha1Instruction

        objectName: "alpha1Instruction"
        text: "Введите угол ввода ПЭП в материале № 1 в градусах от 0 до 90."
    }
    Gap {
        size: 20
    }
    DecimalField {
        id: alpha1Field

        objectName: "alpha1Field"
        instruction: alpha1Instruction.text
        pattern: PatternValidator.UnsignedDecimal
    }
    Gap {
        size: 20
    }
    InstructionText {
        id: v1Instruction

        objectName: "v1Instruction"
        text: "Введите скорость ультразвуковой волны в материале № 1 в м/с"
    }
    Gap {
        size: 20
    }
    DecimalField {
        id: v1Field

        objectName: "v1Field"
        instruction: v1Instruction.text
        pattern: PatternValidator.UnsignedDecimal
    }
    Gap {
        size: 20
    }
    InstructionText {
        id: v2Instruction

        objectName: "v2Instruction"
        text: "Введите скорость ультразвуковой волны в материале № 2 в м/с"
    }
    Gap {
        size: 20
    }
    DecimalField {
        id: v2Field

        objectName: "v2Field"
        instruction: v2Instruction.text
        pattern: PatternValidator.UnsignedDecimal
    }
    Gap {
        size: 20
    }
    Gap {
        size: 10
    }
    HeadingText {
        objectName: "resultHeading"
        text: "Результат:"
    }
    Gap {
        size: 20
    }
    InstructionText {
        objectName: "alpha2Caption"
        text: "Угол ввода ПЭП в материале № 2 составит:"
    }
    FormulaText {
        objectName: "formulaText"
        text: "α₂ = arcsin(v₂ * sin α₁ / v₁) ="
    }
    FormulaText {
        objectName: "substitutionText"
        text: state.substitution
    }
    ResultBox {
        objectName: "alpha2Result"
        text: state.alpha2Result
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
        size: 10
    }
    InstructionText {
        objectName: "tableTitle"
        text: "Таблица \"Скорости распространения ультразвуковых волн в материалах\""
    }
    Gap {
        size: 10
    }
    DataTable {
        objectName: "velocityTable"
        headers: [["Материал"], ["Скорость", "продольной", "волны, м/с"], ["Скорость", "поперечной", "волны, м/с"]]
        rows: state.velocityRows
        headerFont.italic: true
        headerFont.pixelSize: 15
        radius: 20
    }
}
