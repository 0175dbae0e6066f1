import Ekhometron

// Where an angle probe's reflector lies: its depth along the beam, folded
// back into the wall by the beam's reflections, and its distances along the
// surface from the beam's exit point and from the probe's front face; beside
// them the half skip and the skip.
ScreenFrame {
    objectName: "KoordinatyPage"
    calculator: calculator
    firstResult: lines.firstResult
    calculateButton: calcButton

    KoordinatyCalculator {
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
    LabelledField {
        name: "alpha"
        calculator: calculator
    }
    LabelledField {
        name: "thickness"
        calculator: calculator
    }
    LabelledField {
        name: "path"
        calculator: calculator
    }
    LabelledField {
        name: "arrow"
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
