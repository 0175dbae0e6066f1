import QtQuick
import Ekhometron

// Where an angle probe's reflector lies: its depth along the beam, folded
// back into the wall by the beam's reflections, and its distances along the
// surface from the beam's exit point and from the probe's front face; beside
// them the half skip and the skip.
ScreenFrame {
    objectName: "KoordinatyPage"
    calculator: calculator
    firstResult: firstResultLine
    calculateButton: calcButton

    KoordinatyCalculator {
        id: calculator
    }

    BackToMenuButton {
        objectName: "backButton"
    }
    Gap {}
    InstructionText {
        objectName: "titleText"
        text: "Координаты отражателя при контроле наклонным ПЭП"
    }
    Gap {}
    LabelledField {
        name: "alpha"
        calculator: calculator
        instruction: "Введите угол ввода ПЭП α в градусах"
        pattern: PatternValidator.UnsignedDecimal
    }
    LabelledField {
        name: "thickness"
        calculator: calculator
        instruction: "Введите толщину сварного соединения T в мм"
        pattern: PatternValidator.UnsignedDecimal
    }
    LabelledField {
        name: "path"
        calculator: calculator
        instruction: "Введите расстояние по лучу r до отражателя в мм (показание дефектоскопа)"
        pattern: PatternValidator.UnsignedDecimal
    }
    LabelledField {
        name: "arrow"
        calculator: calculator
        instruction: "Введите стрелу ПЭП n в мм"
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

        objectName: "beamDepthFormulaText"
        text: calculator.beamDepthFormula
    }
    FormulaText {
        objectName: "surfaceDistanceFormulaText"
        text: calculator.surfaceDistanceFormula
    }
    Gap {
        size: Theme.closeGap
    }
    // No count, and no gap, where the wall folds no beam: no thickness, or an
    // angle past 90°.
    Column {
        objectName: "reflectionsBlock"
        width: parent ? parent.width : implicitWidth
        visible: calculator.reflectionsShown

        InstructionText {
            objectName: "reflectionsText"
            text: calculator.reflections
        }
        Gap {
            size: Theme.closeGap
        }
    }
    InstructionText {
        objectName: "depthCaption"
        text: "Глубина залегания отражателя H:"
    }
    ResultBox {
        objectName: "depthResult"
        text: calculator.depthResult
    }
    Gap {
        size: Theme.closeGap
    }
    InstructionText {
        objectName: "surfaceDistanceCaption"
        text: "Расстояние по поверхности от точки выхода луча L:"
    }
    ResultBox {
        objectName: "surfaceDistanceResult"
        text: calculator.surfaceDistanceResult
    }
    Gap {
        size: Theme.closeGap
    }
    InstructionText {
        objectName: "edgeDistanceCaption"
        text: "Расстояние по поверхности от передней грани ПЭП L - n:"
    }
    ResultBox {
        objectName: "edgeDistanceResult"
        text: calculator.edgeDistanceResult
    }
    Gap {
        size: Theme.closeGap
    }
    FormulaText {
        objectName: "halfSkipFormulaText"
        text: calculator.halfSkipFormula
    }
    FormulaText {
        objectName: "fullSkipFormulaText"
        text: calculator.fullSkipFormula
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
