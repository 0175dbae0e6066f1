import Ekhometron

// The equivalent area of a detected defect from the testing sensitivity and
// the decibel difference: S × 10^(dA/20).
ScreenFrame {
    objectName: "SdefektaPage"
    calculator: calculator
    firstResult: lines.firstResult
    calculateButton: calcButton

    SdefektaCalculator {
        id: calculator
    }

    BackToMenuButton {
        objectName: "backButton"
    }
    Gap {
        size: Theme.closeGap
    }
    InstructionText {
        objectName: "titleText"
        text: calculator.title
    }
    Gap {
        size: Theme.closeGap
    }
    HeadingText {
        objectName: "inputHeading"
        text: calculator.inputsHeading
    }
    Gap {
        size: Theme.closeGap
    }
    LabelledField {
        name: "area"
        calculator: calculator
    }
    LabelledField {
        name: "difference"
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
