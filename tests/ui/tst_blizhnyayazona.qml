import QtQuick
import QtTest
import Ekhometron

// The near-field screen driven through its real fields and "Рассчитать"
// button: the shown texts, a stopped calculation, the layout and the record
// that "Копировать расчёт" writes.
Item {
    id: root

    width: 560
    height: 1400

    ScreenTestCase {
        id: testCase

        pageComponent: screen
        name: "BlizhnyayaZonaPage"

        Component {
            id: screen

            BlizhnyayaZonaPage {
                width: root.width
                height: root.height
            }
        }

        function calculate(page, diameter, frequency, velocity) {
            typeInto(page, "diameterField", diameter);
            typeInto(page, "frequencyField", frequency);
            typeInto(page, "velocityField", velocity);
            const button = item(page, "calculateButton");
            reveal(page, button);
            mouseClick(button);
        }

        function shown(page) {
            return {
                wavelength: item(page, "wavelengthFormulaText").text,
                nearFieldFormula: item(page, "nearFieldFormulaText").text,
                nearField: item(page, "nearFieldResult").text,
                halfAngle6Formula: item(page, "halfAngle6FormulaText").text,
                halfAngle6: item(page, "halfAngle6Result").text,
                halfAngle0Formula: item(page, "halfAngle0FormulaText").text,
                halfAngle0: item(page, "halfAngle0Result").text
            };
        }

        function test_freshScreen() {
            const page = makePage();
            compare(shown(page), {
                wavelength: "λ = c / (1000 * f) = 0.0 / (1000 * 0.0) = 0.0 мм",
                nearFieldFormula: "N = D² / (4 * λ) = 0.0² / (4 * 0.0) =",
                nearField: " 0.0 мм ",
                halfAngle6Formula: "θ = arcsin(0.514 * λ / D) = arcsin(0.514 * 0.0 / 0.0) =",
                halfAngle6: " 0.0 °  ",
                halfAngle0Formula: "θ₀ = arcsin(1.22 * λ / D) = arcsin(1.22 * 0.0 / 0.0) =",
                halfAngle0: " 0.0 °  "
            });
            for (const name of ["diameterField", "frequencyField", "velocityField"])
                compare(item(page, name).text, "", name + " starts empty");
        }

        function test_calculate_data() {
            return [
                { tag: "12 mm, 2.5 MHz, 5900 m/s", diameter: "12", frequency: "2.5", velocity: "5900",
                  shown: {
                      wavelength: "λ = c / (1000 * f) = 5900.0 / (1000 * 2.5) = 2.36 мм",
                      nearFieldFormula: "N = D² / (4 * λ) = 12.0² / (4 * 2.36) =",
                      nearField: " 15.25 мм ",
                      halfAngle6Formula: "θ = arcsin(0.514 * λ / D) = arcsin(0.514 * 2.36 / 12.0) =",
                      halfAngle6: " 5.8 °  ",
                      halfAngle0Formula: "θ₀ = arcsin(1.22 * λ / D) = arcsin(1.22 * 2.36 / 12.0) =",
                      halfAngle0: " 13.88 °  "
                  } },
                { tag: "8 mm, 2,25 MHz, 3250 m/s", diameter: "8", frequency: "2,25", velocity: "3250",
                  shown: {
                      wavelength: "λ = c / (1000 * f) = 3250.0 / (1000 * 2.25) = 1.4444 мм",
                      nearFieldFormula: "N = D² / (4 * λ) = 8.0² / (4 * 1.4444) =",
                      nearField: " 11.08 мм ",
                      halfAngle6Formula: "θ = arcsin(0.514 * λ / D) = arcsin(0.514 * 1.4444 / 8.0) =",
                      halfAngle6: " 5.32 °  ",
                      halfAngle0Formula: "θ₀ = arcsin(1.22 * λ / D) = arcsin(1.22 * 1.4444 / 8.0) =",
                      halfAngle0: " 12.72 °  "
                  } },
                { tag: "a sine above 1", diameter: "3", frequency: "1", velocity: "5900",
                  shown: {
                      wavelength: "λ = c / (1000 * f) = 5900.0 / (1000 * 1.0) = 5.9 мм",
                      nearFieldFormula: "N = D² / (4 * λ) = 3.0² / (4 * 5.9) =",
                      nearField: " 0.38 мм ",
                      halfAngle6Formula: "θ = arcsin(0.514 * λ / D) = arcsin(0.514 * 5.9 / 3.0) =",
                      halfAngle6: " NaN °  ",
                      halfAngle0Formula: "θ₀ = arcsin(1.22 * λ / D) = arcsin(1.22 * 5.9 / 3.0) =",
                      halfAngle0: " NaN °  "
                  } },
                { tag: "no frequency", diameter: "12", frequency: "0", velocity: "5900",
                  shown: {
                      wavelength: "λ = c / (1000 * f) = 5900.0 / (1000 * 0.0) = Infinity мм",
                      nearFieldFormula: "N = D² / (4 * λ) = 12.0² / (4 * Infinity) =",
                      nearField: " 0.0 мм ",
                      halfAngle6Formula: "θ = arcsin(0.514 * λ / D) = arcsin(0.514 * Infinity / 12.0) =",
                      halfAngle6: " NaN °  ",
                      halfAngle0Formula: "θ₀ = arcsin(1.22 * λ / D) = arcsin(1.22 * Infinity / 12.0) =",
                      halfAngle0: " NaN °  "
                  } },
            ];
        }

        function test_calculate(data) {
            const page = makePage();
            calculate(page, data.diameter, data.frequency, data.velocity);
            compare(shown(page), data.shown);
            compare(item(page, "nearFieldResult").Accessible.name, data.shown.nearField,
                    "the result is read out as shown");
        }

        // The velocity emptied after a calculation, and Return there: nothing
        // changes, the field keeps the focus, red, and the screen stays on it
        // rather than scrolling to the results.
        function test_returnInAnEmptiedFieldStaysThere() {
            const page = makePage();
            // Short enough that the results stand below the fields.
            page.height = 400;
            calculate(page, "12", "2.5", "5900");
            const before = shown(page);
            typeInto(page, "diameterField", "20");
            typeInto(page, "frequencyField", "5");
            typeInto(page, "velocityField", "");
            // The field at the foot of the view, the results below it.
            const view = item(page, "scrollView");
            const field = item(page, "velocityField");
            view.contentY = field.mapToItem(view.contentItem, 0, field.height).y + 10 - view.height;
            const contentY = view.contentY;
            verify(item(page, "wavelengthFormulaText").mapToItem(view, 0, 0).y > view.height, "the results below");
            keyClick(Qt.Key_Return);
            compare(shown(page), before);
            verify(field.activeFocus);
            verify(field.error);
            waitForRendering(page);
            compare(view.contentY, contentY, "the screen stays where the field is");
        }

        function test_anEmptyDiameterChangesNothing() {
            const page = makePage();
            calculate(page, "12", "2.5", "5900");
            const before = shown(page);
            calculate(page, "", "5", "3230");
            compare(shown(page), before);
        }

        function test_theTextsStandAsWritten() {
            const page = makePage();
            const texts = {
                backButton: "Назад в меню",
                titleText: "Длина ближней зоны и угол раскрытия диаграммы направленности ПЭП с круглым пьезоэлементом",
                diameterInstruction: "Введите диаметр пьезоэлемента D в мм",
                frequencyInstruction: "Введите частоту ПЭП f в МГц",
                velocityInstruction: "Введите скорость ультразвуковой волны c в материале в м/с",
                resultHeading: "Результат:",
                nearFieldCaption: "Длина ближней зоны:",
                halfAngle6Caption: "Половина угла раскрытия по уровню -6 дБ (эхо-метод):",
                halfAngle0Caption: "Половина угла раскрытия до первого нуля:",
                prismNote: "У наклонного ПЭП часть ближней зоны лежит в призме, и в металле она короче.",
                calculateButton: "Рассчитать"
            };
            for (const name in texts) {
                compare(item(page, name).text, texts[name], name);
                compare(item(page, name).Accessible.name, texts[name], name + " is read out");
            }
            for (const name of ["diameter", "frequency", "velocity"])
                compare(item(page, name + "Field").Accessible.name, texts[name + "Instruction"]);
        }

        // The styles: instructions and captions bold at 14, the heading bold
        // at 20, formula lines regular at 14, results bold at 20 in the box.
        function test_styles() {
            const page = makePage();
            const bold = ["titleText", "diameterInstruction", "nearFieldCaption", "halfAngle6Caption",
                          "halfAngle0Caption", "prismNote"];
            for (const name of bold) {
                compare(item(page, name).font.bold, true, name);
                compare(item(page, name).font.pixelSize, Theme.textSize, name);
                compare(item(page, name).horizontalAlignment, Text.AlignHCenter, name);
            }
            compare(item(page, "resultHeading").font.bold, true);
            compare(item(page, "resultHeading").font.pixelSize, Theme.headingSize);
            for (const name of ["wavelengthFormulaText", "nearFieldFormulaText", "halfAngle6FormulaText",
                                "halfAngle0FormulaText"]) {
                compare(item(page, name).font.bold, false, name);
                compare(item(page, name).font.pixelSize, Theme.textSize, name);
            }
            for (const name of ["nearFieldResult", "halfAngle6Result", "halfAngle0Result"])
                compare(item(page, name).color, Theme.lightBlue, name);
        }

        // Top to bottom, each item with the gap above it.
        readonly property var layout: [
            ["backButton", 0],
            ["titleText", 20],
            ["diameterInstruction", 20],
            ["diameterField", 20],
            ["frequencyInstruction", 20],
            ["frequencyField", 20],
            ["velocityInstruction", 20],
            ["velocityField", 20],
            ["resultHeading", 20],
            ["wavelengthFormulaText", 10],
            ["nearFieldCaption", 10],
            ["nearFieldFormulaText", 0],
            ["nearFieldResult", 0],
            ["halfAngle6Caption", 10],
            ["halfAngle6FormulaText", 0],
            ["halfAngle6Result", 0],
            ["halfAngle0Caption", 10],
            ["halfAngle0FormulaText", 0],
            ["halfAngle0Result", 0],
            ["prismNote", 10],
            ["calculateButton", 20]
        ]

        // Where the layout departs from `layout`: the first item out of its
        // place, or "" where every item stands where it should.
        function misplaced(page) {
            const column = item(page, "column");
            let bottom = 0;
            for (const [name, gap] of layout) {
                const shownItem = item(page, name);
                const top = shownItem.mapToItem(column, 0, 0).y;
                if (top !== bottom + gap)
                    return name + " at " + top + ", not " + (bottom + gap);
                bottom = shownItem.mapToItem(column, 0, shownItem.height).y;
            }
            if (column.height !== bottom + 10)
                return "the column ends at " + column.height + ", not 10 under the button at " + bottom;
            return "";
        }

        // On the fresh screen and after a calculation, whose longer texts
        // the lines lay out a frame later.
        function test_orderAndGaps() {
            const page = makePage();
            tryVerify(() => misplaced(page) === "", 1000, "the fresh screen");
            calculate(page, "12", "2.5", "5900");
            compare(item(page, "backButton").mapToItem(page, 0, 0).y, 20, "the inset above the first item");
            tryVerify(() => misplaced(page) === "", 1000, "the calculated screen");
        }

        function test_tabMovesThroughTheFieldsInReadingOrder() {
            const page = makePage();
            mouseClick(item(page, "diameterField"));
            keyClick(Qt.Key_Tab);
            verify(item(page, "frequencyField").activeFocus);
            keyClick(Qt.Key_Tab);
            verify(item(page, "velocityField").activeFocus);
            keyClick(Qt.Key_Tab);
            verify(item(page, "calculateButton").activeFocus);
        }

        // Opens the copy menu over `target` with a right click and chooses
        // one of its items.
        function copy(page, target, itemName) {
            Clipboard.setText("");
            reveal(page, target);
            mouseClick(target, target.width / 2, target.height / 2, Qt.RightButton);
            tryVerify(() => findChild(page, "copyMenu"), 3000, "the copy menu is made");
            const menu = item(page, "copyMenu");
            tryCompare(menu, "opened", true);
            mouseClick(item(menu.contentItem, itemName));
            tryCompare(menu, "visible", false);
            return Clipboard.text();
        }

        readonly property var workedRecord: [
            "Длина ближней зоны и угол раскрытия диаграммы направленности ПЭП с круглым пьезоэлементом",
            "Исходные данные:",
            "Диаметр пьезоэлемента D, мм: 12.0",
            "Частота ПЭП f, МГц: 2.5",
            "Скорость ультразвуковой волны c, м/с: 5900.0",
            "Результат:",
            "λ = c / (1000 * f) = 5900.0 / (1000 * 2.5) = 2.36 мм",
            "Длина ближней зоны:",
            "N = D² / (4 * λ) = 12.0² / (4 * 2.36) =",
            "15.25 мм",
            "Половина угла раскрытия по уровню -6 дБ (эхо-метод):",
            "θ = arcsin(0.514 * λ / D) = arcsin(0.514 * 2.36 / 12.0) =",
            "5.8 °",
            "Половина угла раскрытия до первого нуля:",
            "θ₀ = arcsin(1.22 * λ / D) = arcsin(1.22 * 2.36 / 12.0) =",
            "13.88 °"
        ]

        // The record is the calculation: a diameter typed after it is not in it.
        function test_copyTheWholeCalculation() {
            const page = makePage();
            calculate(page, "12", "2,5", "5900");
            typeInto(page, "diameterField", "20");
            compare(copy(page, item(page, "halfAngle0Result"), "copyCalculationItem"), workedRecord.join("\n"));
            Clipboard.setText("");
            keyClick(Qt.Key_C, Qt.ControlModifier | Qt.ShiftModifier);
            compare(Clipboard.text(), workedRecord.join("\n"), "Ctrl+Shift+C copies the same");
        }

        function test_copyOneResult_data() {
            return [
                { tag: "near field", name: "nearFieldResult", copied: "15.25 мм" },
                { tag: "half-angle", name: "halfAngle6Result", copied: "5.8 °" },
                { tag: "wavelength line", name: "wavelengthFormulaText", copied: "λ = c / (1000 * f) = 5900.0 / (1000 * 2.5) = 2.36 мм" }
            ];
        }

        function test_copyOneResult(data) {
            const page = makePage();
            calculate(page, "12", "2.5", "5900");
            compare(copy(page, item(page, data.name), "copyResultItem"), data.copied);
        }
    }
}
