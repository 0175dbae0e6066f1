import Ekhometron

// The transfer correction from the reference block to the part: the gain
// difference of their back-wall signals less what the paths and the
// attenuation explain.
ScreenFrame {
    objectName: "PerekhodPage"
    calculator: calculator
    firstResult: lines.firstResult
    calculateButton: calcButton

    PerekhodCalculator {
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
        text: "Сравните донные сигналы в настроечном образце и в изделии (для наклонных ПЭП — сквозные сигналы двух одинаковых ПЭП): усиления, при которых каждый достигает одного и того же опорного уровня."
    }
    Gap {}
    LabelledField {
        name: "gainBlock"
        calculator: calculator
    }
    LabelledField {
        name: "pathBlock"
        calculator: calculator
    }
    LabelledField {
        name: "gainPart"
        calculator: calculator
    }
    LabelledField {
        name: "pathPart"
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
    // Under the result and its sentence, whether the sentence stands or not.
    Gap {}
    CalculateButton {
        id: calcButton

        objectName: "calculateButton"
        onClicked: calculator.calculate()
    }
    Gap {
        size: Theme.closeGap
    }
}
