import Ekhometron

// The notch's equivalent area Sп = N × b × h from the probe angle, its height
// and its width.
ScreenFrame {
    objectName: "EkvivalentareaPage"
    calculator: calculator
    firstResult: lines.firstResult
    calculateButton: calcButton

    EkvivalentareaCalculator {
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
        name: "angle"
        calculator: calculator
    }
    LabelledField {
        name: "height"
        calculator: calculator
    }
    LabelledField {
        name: "width"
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
    Gap {}
    CoefficientCurve {
        reading: calculator.curve
    }
}
