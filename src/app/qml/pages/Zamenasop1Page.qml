import Ekhometron

// The sensitivity correction 20·lg(S₁/S₂) when the available block's notch
// differs from the normative one.
ScreenFrame {
    objectName: "Zamenasop1Page"
    calculator: calculator
    firstResult: lines.firstResult
    calculateButton: calcButton

    Zamenasop1Calculator {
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
    InstructionText {
        objectName: "introText"
        text: "Введите параметры h и b \"зарубки\" по нормативному документу, а затем введите параметры h и b \"зарубки\" вашего настроечного образца."
    }
    Gap {
        size: Theme.closeGap
    }
    InstructionText {
        objectName: "outcomeText"
        text: "В результате вы получите значение, на которое надо уменьшить или увеличить чувствительность дефектоскопа. "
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
        name: "hNorm"
        calculator: calculator
    }
    LabelledField {
        name: "bNorm"
        calculator: calculator
    }
    LabelledField {
        name: "hAvail"
        calculator: calculator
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
    Gap {
        size: Theme.closeGap
    }
}
