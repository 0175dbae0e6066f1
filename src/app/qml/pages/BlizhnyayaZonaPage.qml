import Ekhometron

// The near field of a probe with a round element and the half-angles of its
// beam, from the element's diameter, the frequency and the sound velocity.
ScreenFrame {
    objectName: "BlizhnyayaZonaPage"
    calculator: calculator
    firstResult: lines.firstResult
    calculateButton: calcButton

    BlizhnyayaZonaCalculator {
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
        name: "diameter"
        calculator: calculator
    }
    LabelledField {
        name: "frequency"
        calculator: calculator
    }
    LabelledField {
        name: "velocity"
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
