import Ekhometron

// The attenuation of a part with parallel surfaces, from the gains that bring
// its n-th and m-th back-wall echoes to one reference level.
ScreenFrame {
    objectName: "ZatukhaniePage"
    calculator: calculator
    firstResult: lines.firstResult
    calculateButton: calcButton

    ZatukhanieCalculator {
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
        text: "Прямой ПЭП на изделии с параллельными поверхностями: усиления, при которых n-й и m-й донные сигналы достигают одного и того же опорного уровня."
    }
    Gap {}
    LabelledField {
        name: "thickness"
        calculator: calculator
    }
    LabelledField {
        name: "firstEcho"
        calculator: calculator
    }
    LabelledField {
        name: "secondEcho"
        calculator: calculator
    }
    LabelledField {
        name: "gainFirst"
        calculator: calculator
    }
    LabelledField {
        name: "gainSecond"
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
