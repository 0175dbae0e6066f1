import Ekhometron

// The sensitivity setting when the normative document gives only an
// equivalent area: the notch's own area N × h × b at the probe angle, then
// 20·lg(S плоск / S зарубки).
ScreenFrame {
    objectName: "Zamenasop2Page"
    calculator: calculator
    firstResult: lines.firstResult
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
        text: calculator.title
    }
    Gap {
        size: Theme.closeGap
    }
    Gap {}
    LabelledField {
        name: "equivArea"
        calculator: calculator
    }
    LabelledField {
        name: "angle"
        calculator: calculator
    }
    LabelledField {
        name: "hAvail"
        calculator: calculator
        gapBelow: 0
    }
    LabelledField {
        name: "bAvail"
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
    Gap {}
    CoefficientCurve {
        reading: calculator.curve
    }
}
