import QtQuick
import QtTest
import Ekhometron

// The sensitivity setting with regard to depth, driven through its real
// fields and its "Рассчитать" button.
Item {
    id: root

    width: 560
    height: 1300

    ScreenTestCase {
        id: testCase

        name: "UchetGlubiny"
        pageComponent: pageComponent

        Component {
            id: pageComponent

            UchetGlubinyPage {
                width: root.width
                height: root.height
            }
        }

        readonly property string lower: "Уменьшите чувствительность дефектоскопа на "
        readonly property string raise: "Увеличьте чувствительность дефектоскопа на "
        readonly property string noChange: "Изменение чувствительности дефектоскопа не требуется"

        // The fields in screen order, which is also the order they are read.
        readonly property var fieldNames: ["equivAreaField", "depthNormField", "refAreaField", "depthRefField", "attenuationField"]

        // Types `values` into the fields in screen order and presses the button.
        function calculate(page, values) {
            for (let i = 0; i < values.length; ++i)
                typeInto(page, fieldNames[i], values[i]);
            const button = item(page, "calculateButton");
            reveal(page, button);
            mouseClick(button);
        }

        // What the screen shows after "Результат:"; the sentence is null
        // when it is hidden.
        function shown(page) {
            const sentence = item(page, "sentenceText");
            return {
                area: item(page, "areaFormulaText").text,
                distance: item(page, "distanceFormulaText").text,
                attenuation: item(page, "attenuationFormulaText").text,
                dbDiff: item(page, "dbDiffFormulaText").text,
                result: item(page, "dbDiffResult").text,
                sentence: sentence.visible ? sentence.text : null
            };
        }

        function test_theStaticTexts() {
            const page = makePage();
            compare(item(page, "titleText").text, "Настройка чувствительности с учетом глубины залегания отражателя");
            compare(item(page, "explanationText").text, "Для дальней зоны ПЭП: амплитуда эхосигнала от плоскодонного отражателя пропорциональна его эквивалентной площади и обратно пропорциональна квадрату расстояния по лучу.");
            compare(item(page, "resultHeading").text, "Результат:");
            compare(item(page, "backButton").text, "Назад в меню");
            compare(item(page, "calculateButton").text, "Рассчитать");
        }

        // The column from top to bottom, with the gap above each item.
        function test_theItemsStandInOrderWithTheirGaps() {
            const page = makePage();
            // Calculated, so that the sentence stands.
            calculate(page, ["5", "80", "3,5", "40", "5"]);
            waitForRendering(page);
            const column = item(page, "column");
            const order = [
                ["backButton", 0],
                ["titleText", 20],
                ["explanationText", 20],
                ["equivAreaInstruction", 20],
                ["equivAreaField", 20],
                ["depthNormInstruction", 20],
                ["depthNormField", 20],
                ["refAreaInstruction", 20],
                ["refAreaField", 20],
                ["depthRefInstruction", 20],
                ["depthRefField", 20],
                ["attenuationInstruction", 20],
                ["attenuationField", 20],
                ["resultHeading", 20],
                ["areaFormulaText", 10],
                ["distanceFormulaText", 0],
                ["attenuationFormulaText", 0],
                ["dbDiffFormulaText", 0],
                ["dbDiffResult", 10],
                ["sentenceText", 0],
                ["calculateButton", 20]
            ];
            let bottom = null;
            for (const [name, gap] of order) {
                const shownItem = item(page, name);
                const top = shownItem.mapToItem(column, 0, 0).y;
                if (bottom !== null)
                    compare(top - bottom, gap, "the gap above " + name);
                bottom = top + shownItem.height;
            }
            compare(column.height - bottom, 10, "the gap under the button");
        }

        function test_freshScreen() {
            const page = makePage();
            // dbDiff starts at zero, but no calculation has said so: no advice.
            compare(shown(page), {
                area: "20*lg(S₁/S₂) = 20*lg(0.0/0.0) = 0.0 дБ",
                distance: "40*lg(r₁/r₂) = 40*lg(0.0/0.0) = 0.0 дБ",
                attenuation: "2*δ*(r₁ - r₂)/1000 = 2*0.0*(0.0 - 0.0)/1000 = 0.0 дБ",
                dbDiff: "ΔN = 0.0 - (0.0) - (0.0) = ",
                result: " 0.0 дБ ",
                sentence: null
            });
        }

        // One screen, calculated again and again: the sentence follows the sign.
        function test_theSentenceFollowsTheSign() {
            const page = makePage();
            const steps = [
                {
                    values: ["5", "80", "3,5", "40", "5"],
                    shown: {
                        area: "20*lg(S₁/S₂) = 20*lg(5.0/3.5) = 3.1 дБ",
                        distance: "40*lg(r₁/r₂) = 40*lg(80.0/40.0) = 12.04 дБ",
                        attenuation: "2*δ*(r₁ - r₂)/1000 = 2*5.0*(80.0 - 40.0)/1000 = 0.4 дБ",
                        dbDiff: "ΔN = 3.1 - (12.04) - (0.4) = ",
                        result: " -9.34 дБ ",
                        sentence: raise + "9.34 дБ"
                    }
                },
                {
                    values: ["2", "25", "2", "50", "10"],
                    shown: {
                        area: "20*lg(S₁/S₂) = 20*lg(2.0/2.0) = 0.0 дБ",
                        distance: "40*lg(r₁/r₂) = 40*lg(25.0/50.0) = -12.04 дБ",
                        attenuation: "2*δ*(r₁ - r₂)/1000 = 2*10.0*(25.0 - 50.0)/1000 = -0.5 дБ",
                        dbDiff: "ΔN = 0.0 - (-12.04) - (-0.5) = ",
                        result: " 12.54 дБ ",
                        sentence: lower + "12.54 дБ"
                    }
                },
                {
                    values: ["4", "80", "1", "40", "0"],
                    shown: {
                        area: "20*lg(S₁/S₂) = 20*lg(4.0/1.0) = 12.04 дБ",
                        distance: "40*lg(r₁/r₂) = 40*lg(80.0/40.0) = 12.04 дБ",
                        attenuation: "2*δ*(r₁ - r₂)/1000 = 2*0.0*(80.0 - 40.0)/1000 = 0.0 дБ",
                        dbDiff: "ΔN = 12.04 - (12.04) - (0.0) = ",
                        result: " 0.0 дБ ",
                        sentence: noChange
                    }
                },
                {
                    values: ["5", "80", "3.5", "0", "5"],
                    shown: {
                        area: "20*lg(S₁/S₂) = 20*lg(5.0/3.5) = 3.1 дБ",
                        distance: "40*lg(r₁/r₂) = 40*lg(80.0/0.0) = Infinity дБ",
                        attenuation: "2*δ*(r₁ - r₂)/1000 = 2*5.0*(80.0 - 0.0)/1000 = 0.8 дБ",
                        dbDiff: "ΔN = 3.1 - (Infinity) - (0.8) = ",
                        result: " -Infinity дБ ",
                        sentence: raise + "Infinity дБ"
                    }
                },
                {
                    values: ["0", "80", "0", "40", "5"],
                    shown: {
                        area: "20*lg(S₁/S₂) = 20*lg(0.0/0.0) = NaN дБ",
                        distance: "40*lg(r₁/r₂) = 40*lg(80.0/40.0) = 12.04 дБ",
                        attenuation: "2*δ*(r₁ - r₂)/1000 = 2*5.0*(80.0 - 40.0)/1000 = 0.4 дБ",
                        dbDiff: "ΔN = NaN - (12.04) - (0.4) = ",
                        result: " NaN дБ ",
                        sentence: null
                    }
                }
            ];
            for (const step of steps) {
                calculate(page, step.values);
                compare(shown(page), step.shown, step.shown.result);
            }
        }

        // Operators leave δ empty when they mean 0: nothing is calculated
        // (no "не требуется" beside 40*lg(120.0/50.0) = 0.0), δ takes the
        // focus, and with 0 typed the screen says to raise the sensitivity.
        function test_anEmptyAttenuationCalculatesNothing() {
            const page = makePage();
            const fresh = shown(page);
            calculate(page, ["5", "120", "5", "50", ""]);
            compare(shown(page), fresh);
            verify(item(page, "attenuationField").activeFocus);
            verify(item(page, "attenuationField").error);
            keyClick("0");
            verify(!item(page, "attenuationField").error);
            keyClick(Qt.Key_Return);
            compare(shown(page).distance, "40*lg(r₁/r₂) = 40*lg(120.0/50.0) = 15.21 дБ");
            compare(shown(page).sentence, raise + "15.21 дБ");
        }

        // Every field takes an unsigned decimal with two places.
        function test_fieldPatterns_data() {
            const rows = [];
            for (const name of fieldNames) {
                rows.push({ tag: name + " sign", field: name, typed: "-5", kept: "5" });
                rows.push({ tag: name + " places", field: name, typed: "12,345", kept: "12,34" });
            }
            return rows;
        }

        function test_fieldPatterns(data) {
            const page = makePage();
            const field = item(page, data.field);
            reveal(page, field);
            mouseClick(field);
            for (const c of data.typed)
                keyClick(c);
            compare(field.text, data.kept);
        }

        // A screen reader names each field by the instruction above it.
        function test_fieldsAreNamedByTheirInstructions_data() {
            return [
                { tag: "equivArea", field: "equivAreaField", name: "Введите эквивалентную площадь S₁, заданную НТД, в мм²" },
                { tag: "depthNorm", field: "depthNormField", name: "Введите расстояние по лучу r₁ до контролируемого сечения в мм" },
                { tag: "refArea", field: "refAreaField", name: "Введите эквивалентную площадь S₂ отражателя настроечного образца в мм²" },
                { tag: "depthRef", field: "depthRefField", name: "Введите расстояние по лучу r₂ до отражателя настроечного образца в мм" },
                { tag: "attenuation", field: "attenuationField", name: "Введите коэффициент затухания δ в дБ/м (0, если затухание не учитывается)" }
            ];
        }

        function test_fieldsAreNamedByTheirInstructions(data) {
            const page = makePage();
            const field = item(page, data.field);
            compare(field.Accessible.name, data.name);
            compare(item(page, data.field.replace(/Field$/, "Instruction")).text, data.name);
        }

        function test_returnInTheLastFieldCalculates() {
            const page = makePage();
            for (let i = 0; i < fieldNames.length; ++i)
                typeInto(page, fieldNames[i], ["2", "25", "2", "50", "10"][i]);
            keyClick(Qt.Key_Return);
            compare(item(page, "dbDiffResult").text, " 12.54 дБ ");
            compare(item(page, "dbDiffResult").Accessible.name, " 12.54 дБ ");
            compare(item(page, "sentenceText").Accessible.name, lower + "12.54 дБ");
        }

        // "Копировать расчёт" and Ctrl+Shift+C: the inputs as the last
        // calculation stored them, then the screen's result lines.
        function test_copyTheWholeCalculation() {
            const page = makePage();
            calculate(page, ["5", "80", "3,5", "40", "5"]);
            // Typed after the calculation: not in the record.
            typeInto(page, "depthRefField", "60");
            const expected = [
                "Настройка чувствительности с учетом глубины залегания отражателя",
                "Исходные данные:",
                "Эквивалентная площадь S₁ по НТД, мм²: 5.0",
                "Расстояние по лучу r₁ до контролируемого сечения, мм: 80.0",
                "Эквивалентная площадь S₂ отражателя образца, мм²: 3.5",
                "Расстояние по лучу r₂ до отражателя образца, мм: 40.0",
                "Коэффициент затухания δ, дБ/м: 5.0",
                "Результат:",
                "20*lg(S₁/S₂) = 20*lg(5.0/3.5) = 3.1 дБ",
                "40*lg(r₁/r₂) = 40*lg(80.0/40.0) = 12.04 дБ",
                "2*δ*(r₁ - r₂)/1000 = 2*5.0*(80.0 - 40.0)/1000 = 0.4 дБ",
                "ΔN = 3.1 - (12.04) - (0.4) =",
                "-9.34 дБ",
                "Увеличьте чувствительность дефектоскопа на 9.34 дБ"
            ].join("\n");

            Clipboard.setText("");
            const target = item(page, "dbDiffResult");
            reveal(page, target);
            mouseClick(target, target.width / 2, target.height / 2, Qt.RightButton);
            tryVerify(() => findChild(page, "copyMenu"), 3000, "the copy menu is made");
            const menu = item(page, "copyMenu");
            tryCompare(menu, "opened", true);
            mouseClick(item(menu.contentItem, "copyCalculationItem"));
            tryCompare(menu, "visible", false);
            compare(Clipboard.text(), expected);

            // One result alone: the line as shown, without its padding.
            Clipboard.setText("");
            const line = item(page, "dbDiffFormulaText");
            reveal(page, line);
            mouseClick(line, line.width / 2, line.height / 2, Qt.RightButton);
            tryCompare(menu, "opened", true);
            mouseClick(item(menu.contentItem, "copyResultItem"));
            tryCompare(menu, "visible", false);
            compare(Clipboard.text(), "ΔN = 3.1 - (12.04) - (0.4) =");

            Clipboard.setText("");
            keyClick(Qt.Key_C, Qt.ControlModifier | Qt.ShiftModifier);
            compare(Clipboard.text(), expected);
        }
    }
}
