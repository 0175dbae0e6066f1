import Ekhometron

// The sensitivity setting with regard to depth: the normative reflector S₁
// at r₁ against the block's S₂ at r₂ by the far-field law,
// 20·lg(S₁/S₂) − 40·lg(r₁/r₂), less the attenuation over the difference.
ScreenFrame {
    objectName: "UchetGlubinyPage"
    calculator: calculator
    firstResult: lines.firstResult
    calculateButton: calcButton

    UchetGlubinyCalculator {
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
        objectName: "explanationText"
        text: "Для дальней зоны ПЭП: амплитуда эхосигнала от плоскодонного отражателя пропорциональна его эквивалентной площади и обратно пропорциональна квадрату расстояния по лучу."
    }
    Gap {}
    LabelledField {
        name: "equivArea"
        calculator: calculator
    }
    LabelledField {
        name: "depthNorm"
        calculator: calculator
    }
    LabelledField {
        name: "refArea"
        calculator: calculator
    }
    LabelledField {
        name: "depthRef"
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
