import Ekhometron

// The near field of a probe with a round element and the half-angles of its
// beam, from the element's diameter, the frequency and the sound velocity.
ScreenFrame {
    objectName: "BlizhnyayaZonaPage"
    calculator: calculator
    firstResult: firstResultLine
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
        text: "Длина ближней зоны и угол раскрытия диаграммы направленности ПЭП с круглым пьезоэлементом"
    }
    Gap {}
    LabelledField {
        name: "diameter"
        calculator: calculator
        instruction: "Введите диаметр пьезоэлемента D в мм"
        pattern: PatternValidator.UnsignedDecimal
    }
    LabelledField {
        name: "frequency"
        calculator: calculator
        instruction: "Введите частоту ПЭП f в МГц"
        pattern: PatternValidator.UnsignedDecimal
    }
    LabelledField {
        name: "velocity"
        calculator: calculator
        instruction: "Введите скорость ультразвуковой волны c в материале в м/с"
        pattern: PatternValidator.UnsignedDecimal
    }
    HeadingText {
        objectName: "resultHeading"
        text: "Результат:"
    }
    Gap {
        size: Theme.closeGap
    }
    FormulaText {
        id: firstResultLine

        objectName: "wavelengthFormulaText"
        text: calculator.wavelengthFormula
    }
    Gap {
        size: Theme.closeGap
    }
    InstructionText {
        objectName: "nearFieldCaption"
        text: "Длина ближней зоны:"
    }
    FormulaText {
        objectName: "nearFieldFormulaText"
        text: calculator.nearFieldFormula
    }
    ResultBox {
        objectName: "nearFieldResult"
        text: calculator.nearFieldResult
    }
    Gap {
        size: Theme.closeGap
    }
    InstructionText {
        objectName: "halfAngle6Caption"
        text: "Половина угла раскрытия по уровню -6 дБ (эхо-метод):"
    }
    FormulaText {
        objectName: "halfAngle6FormulaText"
        text: calculator.halfAngle6Formula
    }
    ResultBox {
        objectName: "halfAngle6Result"
        text: calculator.halfAngle6Result
    }
    Gap {
        size: Theme.closeGap
    }
    InstructionText {
        objectName: "halfAngle0Caption"
        text: "Половина угла раскрытия до первого нуля:"
    }
    FormulaText {
        objectName: "halfAngle0FormulaText"
        text: calculator.halfAngle0Formula
    }
    ResultBox {
        objectName: "halfAngle0Result"
        text: calculator.halfAngle0Result
    }
    Gap {
        size: Theme.closeGap
    }
    InstructionText {
        objectName: "prismNote"
        text: "У наклонного ПЭП часть ближней зоны лежит в призме, и в металле она короче."
    }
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
