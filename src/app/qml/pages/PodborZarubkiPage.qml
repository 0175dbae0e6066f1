import Ekhometron

// Notch sizes for a reference block: the notch area S = S_eq / N and every
// width on the chosen step whose height gives S at a ratio of 0.5 to 4.
ScreenFrame {
    objectName: "PodborZarubkiPage"
    calculateButton: calcButton

    PodborZarubkiCalculator {
        id: state

        equivAreaText: areaField.text
        stepText: stepDropDown.text
        angleText: angleField.text
    }

    BackToMenuButton {
        objectName: "backButton"
    }
    Gap {
        size: 20
    }
    InstructionText {
        objectName: "titleText"
        text: "Подбор размеров \"зарубки\" для изготовления настроечного образца по известной эквивалентной площади и углу ввода ПЭП. (Коэффициенты по ГОСТ Р 55724-2013) "
    }
    Gap {
        size: 20
    }
    HeadingText {
        objectName: "inputHeading"
        text: "Исходные данные:"
    }
    Gap {
        size: 10
    }
    InstructionText {
        id: areaInstruction

        objectName: "areaInstruction"
        text: "Введите эквивалентную площадь (площадь плоскодонного отверстия) в мм²"
    }
    Gap {
        size: 10
    }
    DecimalField {
        id: areaField

        objectName: "areaField"
        instruction: areaInstruction.text
        pattern: PatternValidator.UnsignedDecimal
    }
    Gap {
        size: 20
    }
    InstructionText {
        objectName: "stepInstruction"
        text: "Выберите шаг для ширины \"зарубки\" в мм от 0.1 до 0.5."
    }
    InstructionText {
        objectName: "stepToolInstruction"
        text: "Для удобства при изготовлении исходя из имеющегося инструмента"
    }
    Gap {
        size: 20
    }
    EditableDropDown {
        id: stepDropDown

        objectName: "stepDropDown"
        label: "Шаг по ширине"
        entries: state.stepLabels
        text: state.initialStepText
        onReported: index => state.selectStep(index)
    }
    Gap {
        size: 20
    }
    InstructionText {
        id: angleInstruction

        objectName: "angleInstruction"
        text: "Введите угол ввода ПЭП в градусах. От 38 до 75 градусов."
    }
    Gap {
        size: 10
    }
    DecimalField {
        id: angleField

        objectName: "angleField"
        instruction: angleInstruction.text
        pattern: PatternValidator.ProbeAngle
    }
    Gap {
        size: 20
    }
    HeadingText {
        objectName: "resultHeading"
        text: "Результат:"
    }
    Gap {
        size: 10
    }
    InstructionText {
        objectName: "conversionInstruction"
        text: "Преобразуем эквивалентную площадь (площадь плоскодонного отверстия) в площадь \"зарубки\" с помощью коэффицента"
    }
    Gap {
        size: 10
    }
    FormulaText {
        objectName: "resultLine"
        text: state.resultLine
    }
    Gap {
        size: 20
    }
    InstructionText {
        objectName: "allowedCaption"
        text: "Допустимые значения:"
    }
    Gap {
        size: 10
    }
    InstructionText {
        objectName: "columnHeader"
        text: "Ширина:      Высота:  "
    }
    Gap {
        size: 10
    }
    ResultTable {
        objectName: "resultTable"
        widths: state.widths
        heights: state.heights
    }
    Gap {
        size: 20
    }
    CalculateButton {
        id: calcButton

        objectName: "calculateButton"
        onClicked: state.calculate()
    }
}
