import Ekhometron

// The probe angle in a second material by Snell's law, over a reference table
// of sound velocities. The table is wide, so the screen keeps only a narrow
// inset.
ScreenFrame {
    objectName: "SnelliusPage"
    calculator: calculator
    firstResult: lines.firstResult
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
        text: calculator.title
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
    }
    LabelledField {
        name: "v1"
        calculator: calculator
    }
    LabelledField {
        name: "v2"
        calculator: calculator
    }
    Gap {
        size: Theme.closeGap
    }
    ScreenLines {
        id: lines

        calculator: calculator
    }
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
        // The material stays beside its velocities as they scroll.
        frozenColumns: 1
        headerFont.italic: true
        headerFont.pixelSize: Theme.velocityHeaderSize
        radius: Theme.velocityTableRadius
    }
}
