import Ekhometron

// Notch sizes for a reference block: the notch area S = S_eq / N and every
// width on the chosen step whose height gives S at a ratio of 0.5 to 4.
ScreenFrame {
    id: page

    objectName: "PodborZarubkiPage"
    calculator: calculator
    firstResult: lines.firstResult
    calculateButton: calcButton

    PodborZarubkiCalculator {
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
        gapAbove: Theme.closeGap
    }
    InstructionText {
        objectName: "stepInstruction"
        text: "Выберите шаг для ширины \"зарубки\" в мм от 0.1 до 0.5."
    }
    InstructionText {
        objectName: "stepToolInstruction"
        text: "Для удобства при изготовлении исходя из имеющегося инструмента"
    }
    Gap {}
    EditableDropDown {
        id: stepDropDown

        objectName: "stepDropDown"
        name: "step"
        label: "Шаг по ширине"
        entries: calculator.stepLabels
        text: calculator.initialStepText
        onTextChanged: calculator.setFieldText(name, text)
        onReported: index => calculator.selectStep(index)
    }
    Gap {}
    LabelledField {
        name: "angle"
        calculator: calculator
        gapAbove: Theme.closeGap
    }
    ScreenLines {
        id: lines

        calculator: calculator
    }
    // The table the lines end with, drawn here, with the space under it.
    ResultTable {
        objectName: "resultTable"
        view: page.view
        // Row i: the width and the height of the i-th pair, each in mm.
        columns: [calculator.widths, "мм", calculator.heights, "мм"]
        // Those written above it.
        columnHeaders: ["Ширина:", "", "Высота:", ""]
        name: "Допустимые значения"
        copyText: calculator.spreadsheetTable
    }
    Gap {}
    CalculateButton {
        id: calcButton

        objectName: "calculateButton"
        // A press that takes no focus (a touch, a screen reader) finds the
        // drop-down's text settled too.
        onClicked: {
            stepDropDown.settle();
            calculator.calculate();
        }
    }
    Gap {}
    CoefficientCurve {
        reading: calculator.curve
    }
}
