import Ekhometron

// Where a reflector lies in a pipe scanned from its outer surface, the beam
// across the axis: the largest angle that reaches the inner surface, the
// beam's leg, and the reflector's depth along the radius and its distance
// along the outer surface from the beam's exit point.
ScreenFrame {
    objectName: "TrubaPage"
    calculator: calculator
    firstResult: lines.firstResult
    calculateButton: calcButton

    TrubaCalculator {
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
        name: "diameter"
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
