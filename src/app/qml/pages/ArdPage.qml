import Ekhometron

// The gain to set from the back wall's echo for a flat-bottomed reflector of
// the prescribed area at the controlled depth, by the far-field DGS law of a
// straight probe, with the attenuation over the difference of the paths.
ScreenFrame {
    objectName: "ArdPage"
    calculator: calculator
    firstResult: lines.firstResult
    calculateButton: calcButton

    ArdCalculator {
        id: calculator
    }

    BackToMenuButton {
        objectName: "backButton"
    }
    Gap {}
    InstructionText {
        objectName: "titleText"
        text: calculator.title
    }
    Gap {}
    InstructionText {
        objectName: "introductionText"
        text: "Прямой ПЭП: выведите донный сигнал на опорный уровень, затем измените усиление на рассчитанную величину. Эквивалентный отражатель — плоскодонное отверстие."
    }
    Gap {}
    LabelledField {
        name: "frequency"
        calculator: calculator
    }
    LabelledField {
        name: "diameter"
        calculator: calculator
    }
    LabelledField {
        name: "velocity"
        calculator: calculator
    }
    LabelledField {
        name: "backWall"
        calculator: calculator
    }
    LabelledField {
        name: "depth"
        calculator: calculator
    }
    LabelledField {
        name: "equivArea"
        calculator: calculator
    }
    LabelledField {
        name: "attenuation"
        calculator: calculator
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
}
