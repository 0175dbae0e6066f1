import QtQuick
import QtTest
import Ekhometron

// The three decibel screens (defect area, sensitivity for a non-conforming
// notch, sensitivity by an available notch) driven through their real fields
// and their "Рассчитать" button.
Item {
    id: root

    width: 560
    height: 1300

    CurveTestCase {
        id: testCase

        name: "DecibelScreens"

        Component {
            id: sdefektaComponent

            SdefektaPage {
                width: root.width
                height: root.height
            }
        }
        Component {
            id: zamenasop1Component

            Zamenasop1Page {
                width: root.width
                height: root.height
            }
        }
        Component {
            id: zamenasop2Component

            Zamenasop2Page {
                width: root.width
                height: root.height
            }
        }

        readonly property var components: ({
                sdefekta: sdefektaComponent,
                zamenasop1: zamenasop1Component,
                zamenasop2: zamenasop2Component
            })

        readonly property string lower: "Уменьшите чувствительность дефектоскопа на "
        readonly property string raise: "Увеличьте чувствительность дефектоскопа на "
        readonly property string noChange: "Изменение чувствительности дефектоскопа не требуется"

        // Types every field of `fields` ({objectName: text}) and presses the button.
        function calculate(page, fields) {
            for (const name in fields)
                typeInto(page, name, fields[name]);
            const button = item(page, "calculateButton");
            verify(button.y + button.height <= page.height, "the button is in the window");
            mouseClick(button);
        }

        // The sentence as the operator sees it: none when it is hidden.
        function sentence(page) {
            const text = item(page, "sentenceText");
            return text.visible ? text.text : null;
        }

        function sdefektaShown(page) {
            return {
                substitution: item(page, "substitutionText").text,
                area: item(page, "detectedAreaResult").text
            };
        }

        function zamenasop1Shown(page) {
            return {
                ratio: item(page, "ratioFormulaText").text,
                areaRatio: item(page, "areaRatioFormulaText").text,
                lgRatio: item(page, "lgRatioFormulaText").text,
                result: item(page, "dbDiffResult").text,
                sentence: sentence(page)
            };
        }

        function zamenasop2Shown(page) {
            return {
                block: item(page, "coefficientBlock").visible,
                placeholder: item(page, "coefficientPlaceholder").visible,
                angle: item(page, "angleResult").text,
                coefficient: item(page, "coefficientResult").text,
                notchArea: item(page, "notchAreaFormulaText").text,
                db: item(page, "dbFormulaText").text,
                result: item(page, "dbDiffResult").text,
                sentence: sentence(page)
            };
        }

        function test_sdefekta_data() {
            return [
                { tag: "2, 6", area: "2", difference: "6", substitution: " = 2.0 * 10 (степень-(6.0/20)) =  ", result: " 3.9905 мм²  " },
                { tag: "2, -6", area: "2", difference: "-6", substitution: " = 2.0 * 10 (степень-(-6.0/20)) =  ", result: " 1.0024 мм²  " },
                { tag: "3, 20", area: "3", difference: "20", substitution: " = 3.0 * 10 (степень-(20.0/20)) =  ", result: " 30.0 мм²  " },
                { tag: "1.5, 10", area: "1.5", difference: "10", substitution: " = 1.5 * 10 (степень-(10.0/20)) =  ", result: " 4.7434 мм²  " },
                { tag: "7, -12.5", area: "7", difference: "-12.5", substitution: " = 7.0 * 10 (степень-(-12.5/20)) =  ", result: " 1.66 мм²  " },
                { tag: "2, +6", area: "2", difference: "+6", substitution: " = 2.0 * 10 (степень-(6.0/20)) =  ", result: " 3.9905 мм²  " },
                { tag: "2, -0", area: "2", difference: "-0", substitution: " = 2.0 * 10 (степень-(-0.0/20)) =  ", result: " 2.0 мм²  " },
                { tag: "2,5 -,5", area: "2,5", difference: "-,5", substitution: " = 2.5 * 10 (степень-(-0.5/20)) =  ", result: " 2.3602 мм²  " },
            ];
        }

        function test_sdefekta(data) {
            const page = makePage(sdefektaComponent);
            compare(sdefektaShown(page), { substitution: " = 0.0 * 10 (степень-(0.0/20)) =  ", area: " 0.0 мм²  " }, "fresh");
            calculate(page, { areaField: data.area, differenceField: data.difference });
            compare(sdefektaShown(page), { substitution: data.substitution, area: data.result });
        }

        // A difference that is no number: nothing is calculated, on a fresh
        // screen (no area beside a difference of 0.0) as after a calculation,
        // and the difference takes the focus.
        function test_sdefektaCalculatesNothingWhenTheDifferenceCannotBeRead() {
            const page = makePage(sdefektaComponent);
            const fresh = sdefektaShown(page);
            calculate(page, { areaField: "2", differenceField: "" });
            compare(sdefektaShown(page), fresh);
            verify(item(page, "differenceField").activeFocus);
            calculate(page, { areaField: "2", differenceField: "6" });
            const calculated = sdefektaShown(page);
            calculate(page, { areaField: "3", differenceField: "-" });
            compare(sdefektaShown(page), calculated);
            verify(item(page, "differenceField").activeFocus);
        }

        // One screen, calculated again and again: the sentence follows the sign.
        function test_zamenasop1SentenceFollowsTheSign() {
            const page = makePage(zamenasop1Component);
            compare(zamenasop1Shown(page), {
                ratio: "20*lg(S₁/S₂) = 20*lg(0.0 * 0.0 / (0.0 * 0.0)) = ",
                areaRatio: "= 20*lg(0.0) = ",
                lgRatio: "= 20*0.0 = ",
                result: " 0.0 дБ ",
                sentence: null
            }, "fresh");
            const steps = [
                {
                    fields: { hNormField: "2", bNormField: "2,5", hAvailField: "1.5", bAvailField: "2" },
                    shown: {
                        ratio: "20*lg(S₁/S₂) = 20*lg(2.0 * 2.5 / (1.5 * 2.0)) = ",
                        areaRatio: "= 20*lg(1.666667) = ",
                        lgRatio: "= 20*0.221849 = ",
                        result: " 4.44 дБ ",
                        sentence: lower + "4.44 дБ"
                    }
                },
                {
                    fields: { hNormField: "1", bNormField: "2", hAvailField: "2", bAvailField: "2" },
                    shown: {
                        ratio: "20*lg(S₁/S₂) = 20*lg(1.0 * 2.0 / (2.0 * 2.0)) = ",
                        areaRatio: "= 20*lg(0.5) = ",
                        lgRatio: "= 20*-0.30103 = ",
                        result: " -6.02 дБ ",
                        sentence: raise + "6.02 дБ"
                    }
                },
                {
                    fields: { hNormField: "1", bNormField: "4", hAvailField: "2", bAvailField: "2" },
                    shown: {
                        ratio: "20*lg(S₁/S₂) = 20*lg(1.0 * 4.0 / (2.0 * 2.0)) = ",
                        areaRatio: "= 20*lg(1.0) = ",
                        lgRatio: "= 20*0.0 = ",
                        result: " 0.0 дБ ",
                        sentence: null
                    }
                },
                {
                    fields: { hNormField: "0.1", bNormField: "0.1", hAvailField: "0.5", bAvailField: "3.6" },
                    shown: {
                        ratio: "20*lg(S₁/S₂) = 20*lg(0.1 * 0.1 / (0.5 * 3.6)) = ",
                        areaRatio: "= 20*lg(0.005556) = ",
                        lgRatio: "= 20*-2.255238 = ",
                        result: " -45.1 дБ ",
                        sentence: raise + "45.1 дБ"
                    }
                },
                {
                    fields: { hNormField: "99.99", bNormField: "10", hAvailField: "100", bAvailField: "10" },
                    shown: {
                        ratio: "20*lg(S₁/S₂) = 20*lg(99.99 * 10.0 / (100.0 * 10.0)) = ",
                        areaRatio: "= 20*lg(0.9999) = ",
                        lgRatio: "= 20*-0.000043 = ",
                        result: " -0.0 дБ ",
                        sentence: null
                    }
                },
                {
                    fields: { hNormField: "2", bNormField: "2", hAvailField: "0", bAvailField: "2" },
                    shown: {
                        ratio: "20*lg(S₁/S₂) = 20*lg(2.0 * 2.0 / (0.0 * 2.0)) = ",
                        areaRatio: "= 20*lg(Infinity) = ",
                        lgRatio: "= 20*Infinity = ",
                        result: " Infinity дБ ",
                        sentence: lower + "Infinity дБ"
                    }
                },
                {
                    fields: { hNormField: "0", bNormField: "2", hAvailField: "2", bAvailField: "0" },
                    shown: {
                        ratio: "20*lg(S₁/S₂) = 20*lg(0.0 * 2.0 / (2.0 * 0.0)) = ",
                        areaRatio: "= 20*lg(NaN) = ",
                        lgRatio: "= 20*NaN = ",
                        result: " NaN дБ ",
                        sentence: null
                    }
                },
            ];
            for (const step of steps) {
                calculate(page, step.fields);
                compare(zamenasop1Shown(page), step.shown, step.shown.result);
            }
        }

        function test_zamenasop2SentenceFollowsTheSign() {
            const page = makePage(zamenasop2Component);
            const fresh = {
                block: false,
                placeholder: true,
                angle: " 0 ° ",
                coefficient: " 0.0",
                notchArea: "S зарубки = N * h * b = 0.0 * 0.0 * 0.0 = 0.0 мм2",
                db: "20*lg(S плоск/S зарубки)) = 20*lg(0.0/0.0) = ",
                result: " 0.0 дБ ",
                sentence: null
            };
            // No advice before a calculation has completed: neither at once
            // nor after one that could not read a field.
            compare(zamenasop2Shown(page), fresh, "fresh");
            calculate(page, { equivAreaField: "5", angleField: "50", hAvailField: "2", bAvailField: "" });
            compare(zamenasop2Shown(page), fresh, "not calculated");
            const steps = [
                {
                    fields: { equivAreaField: "5", angleField: "50", hAvailField: "2", bAvailField: "1.5" },
                    shown: {
                        block: true,
                        placeholder: false,
                        angle: " 50 ° ",
                        coefficient: " 1.17",
                        notchArea: "S зарубки = N * h * b = 1.17 * 2.0 * 1.5 = 3.51 мм2",
                        db: "20*lg(S плоск/S зарубки)) = 20*lg(5.0/3.51) = ",
                        result: " 3.07 дБ ",
                        sentence: lower + "3.07 дБ"
                    }
                },
                {
                    fields: { equivAreaField: "3.5", angleField: "70", hAvailField: "2", bAvailField: "2,5" },
                    shown: {
                        block: true,
                        placeholder: false,
                        angle: " 70 ° ",
                        coefficient: " 0.75",
                        notchArea: "S зарубки = N * h * b = 0.75 * 2.0 * 2.5 = 3.75 мм2",
                        db: "20*lg(S плоск/S зарубки)) = 20*lg(3.5/3.75) = ",
                        result: " -0.6 дБ ",
                        sentence: raise + "0.6 дБ"
                    }
                },
                {
                    fields: { equivAreaField: "0.65", angleField: "65", hAvailField: "1", bAvailField: "1" },
                    shown: {
                        block: true,
                        placeholder: false,
                        angle: " 65 ° ",
                        coefficient: " 0.65",
                        notchArea: "S зарубки = N * h * b = 0.65 * 1.0 * 1.0 = 0.65 мм2",
                        db: "20*lg(S плоск/S зарубки)) = 20*lg(0.65/0.65) = ",
                        result: " 0.0 дБ ",
                        sentence: noChange
                    }
                },
                {
                    fields: { equivAreaField: "99.99", angleField: "75", hAvailField: "10", bAvailField: "10" },
                    shown: {
                        block: true,
                        placeholder: false,
                        angle: " 75 ° ",
                        coefficient: " 1.0",
                        notchArea: "S зарубки = N * h * b = 1.0 * 10.0 * 10.0 = 100.0 мм2",
                        db: "20*lg(S плоск/S зарубки)) = 20*lg(99.99/100.0) = ",
                        result: " -0.0 дБ ",
                        sentence: noChange
                    }
                },
                {
                    // A single digit on the way to 50.
                    fields: { equivAreaField: "5", angleField: "5", hAvailField: "1", bAvailField: "1" },
                    shown: {
                        block: false,
                        placeholder: true,
                        angle: " 5 ° ",
                        coefficient: " 0.0",
                        notchArea: "S зарубки = N * h * b = 0.0 * 1.0 * 1.0 = 0.0 мм2",
                        db: "20*lg(S плоск/S зарубки)) = 20*lg(5.0/0.0) = ",
                        result: " Infinity дБ ",
                        sentence: lower + "Infinity дБ"
                    }
                },
                {
                    fields: { equivAreaField: "0", angleField: "5", hAvailField: "1", bAvailField: "1" },
                    shown: {
                        block: false,
                        placeholder: true,
                        angle: " 5 ° ",
                        coefficient: " 0.0",
                        notchArea: "S зарубки = N * h * b = 0.0 * 1.0 * 1.0 = 0.0 мм2",
                        db: "20*lg(S плоск/S зарубки)) = 20*lg(0.0/0.0) = ",
                        result: " NaN дБ ",
                        sentence: null
                    }
                },
            ];
            for (const step of steps) {
                calculate(page, step.fields);
                compare(zamenasop2Shown(page), step.shown, step.shown.result);
            }
        }

        // The point of the calculation on the curve under the fifth screen's
        // results, N as its box shows it; none off the curve.
        function test_zamenasop2PointOnTheCurve() {
            verifyThePoint(makePage(zamenasop2Component), {
                fields: { equivAreaField: "5", angleField: "50", hAvailField: "2", bAvailField: "1.5" },
                angle: "50", n: "1.17", box: "coefficientResult", offCurve: { angleField: "5" }
            });
        }

        // A result, a formula line and a static one, copied alone.
        function test_sdefektaCopiesOneResult_data() {
            return [
                { tag: "result box, right click", name: "detectedAreaResult", how: "right click", copied: "3.9905 мм²" },
                { tag: "result box, held press", name: "detectedAreaResult", how: "press and hold", copied: "3.9905 мм²" },
                { tag: "formula line", name: "substitutionText", how: "right click", copied: "= 2.0 * 10 (степень-(6.0/20)) =" },
                { tag: "static formula line", name: "formulaText", how: "press and hold", copied: "Sрасчет = Sисходн * 10 (степень-(dA/20)) =" }
            ];
        }

        function test_sdefektaCopiesOneResult(data) {
            const page = makePage(sdefektaComponent);
            calculate(page, { areaField: "2", differenceField: "6" });
            compare(copy(page, item(page, data.name), data.how, "copyResultItem"), data.copied);
        }

        // The record is the calculation: the inputs as the last calculation
        // stored them, named with their units, then the screen's result lines.
        function test_sdefektaCopiesTheWholeCalculation() {
            const page = makePage(sdefektaComponent);
            calculate(page, { areaField: "2", differenceField: "6" });
            // Typed after the calculation: not in the record.
            typeInto(page, "differenceField", "9");
            compare(copy(page, item(page, "detectedAreaResult"), "right click", "copyCalculationItem"), [
                "Расчёт эквивалентной площади дефекта, выраженной в децибелах.",
                "Исходные данные:",
                "Эквивалентная площадь искомого дефекта S, мм²: 2.0",
                "Разница dA, дБ: 6.0",
                "Результат:",
                "Sрасчет = Sисходн * 10 (степень-(dA/20)) =",
                "= 2.0 * 10 (степень-(6.0/20)) =",
                "Размер обнаруженного дефекта, мм²",
                "3.9905 мм²"
            ].join("\n"));
        }

        // The fifth screen at 5 mm², 50°, 2 × 1.5 mm, the height then typed
        // anew as 3 without calculating: the record holds the height used.
        function test_zamenasop2RecordHoldsTheStoredValues() {
            const page = makePage(zamenasop2Component);
            calculate(page, { equivAreaField: "5", angleField: "50", hAvailField: "2", bAvailField: "1.5" });
            typeInto(page, "hAvailField", "3");
            const record = copy(page, item(page, "dbDiffResult"), "right click", "copyCalculationItem");
            compare(record.split("\n").slice(2, 13), [
                "Эквивалентная площадь по НТД, мм²: 5.0",
                "Угол ввода ПЭП, °: 50",
                "Высота «зарубки» h, мм: 2.0",
                "Ширина «зарубки» b, мм: 1.5",
                "Результат:",
                "Углу 50 ° соответствует коэффициент 1.17",
                "согласно рисунка 22 ГОСТ Р 55724-2013",
                "Получим эквивалентную площадь \"зарубки\"",
                "S зарубки = N * h * b = 1.17 * 2.0 * 1.5 = 3.51 мм2",
                "Таким образом:",
                "20*lg(S плоск/S зарубки)) = 20*lg(5.0/3.51) ="
            ]);
            // The menu names the key that copies the same from anywhere.
            compare(item(page, "copyCalculationShortcut").text, "Ctrl+Shift+C");
            Clipboard.setText("");
            keyClick(Qt.Key_C, Qt.ControlModifier | Qt.ShiftModifier);
            compare(Clipboard.text(), record);
        }

        // Each field filters with its own pattern.
        function test_fieldPatterns_data() {
            return [
                { tag: "sdefekta area unsigned", screen: "sdefekta", field: "areaField", typed: "-2.345", kept: "2.34" },
                { tag: "sdefekta difference signed", screen: "sdefekta", field: "differenceField", typed: "-6.125", kept: "-6.12" },
                { tag: "zamenasop1 hNorm unsigned", screen: "zamenasop1", field: "hNormField", typed: "-1", kept: "1" },
                { tag: "zamenasop1 bAvail unsigned", screen: "zamenasop1", field: "bAvailField", typed: "+1", kept: "1" },
                { tag: "zamenasop2 area unsigned", screen: "zamenasop2", field: "equivAreaField", typed: "-5", kept: "5" },
                { tag: "zamenasop2 angle", screen: "zamenasop2", field: "angleField", typed: "385", kept: "38" },
                { tag: "zamenasop2 hAvail unsigned", screen: "zamenasop2", field: "hAvailField", typed: "2.555", kept: "2.55" },
            ];
        }

        function test_fieldPatterns(data) {
            const page = makePage(components[data.screen]);
            const field = item(page, data.field);
            mouseClick(field);
            for (const c of data.typed)
                keyClick(c);
            compare(field.text, data.kept);
        }

        function test_returnInTheLastFieldCalculates_data() {
            return [
                { tag: "sdefekta", screen: "sdefekta", fields: { areaField: "2", differenceField: "6" }, result: "detectedAreaResult", shown: " 3.9905 мм²  " },
                { tag: "zamenasop1", screen: "zamenasop1", fields: { hNormField: "2", bNormField: "2,5", hAvailField: "1.5", bAvailField: "2" }, result: "dbDiffResult", shown: " 4.44 дБ " },
                { tag: "zamenasop2", screen: "zamenasop2", fields: { equivAreaField: "5", angleField: "50", hAvailField: "2", bAvailField: "1.5" }, result: "dbDiffResult", shown: " 3.07 дБ " },
            ];
        }

        function test_returnInTheLastFieldCalculates(data) {
            const page = makePage(components[data.screen]);
            for (const name in data.fields)
                typeInto(page, name, data.fields[name]);
            keyClick(Qt.Key_Return);
            compare(item(page, data.result).text, data.shown);
        }

        // A screen reader names each field by the instruction above it.
        function test_fieldsAreNamedByTheirInstructions_data() {
            return [
                { tag: "sdefekta area", screen: "sdefekta", field: "areaField", name: "Введите эквивалентную площадь искомого дефекта (чувствительность контроля) в мм²" },
                { tag: "sdefekta difference", screen: "sdefekta", field: "differenceField", name: "Введите разницу в децибелах между искомым и обнаруженным дефектом" },
                { tag: "zamenasop1 hNorm", screen: "zamenasop1", field: "hNormField", name: "Введите высоту нормативной \"зарубки\" h в мм" },
                { tag: "zamenasop1 bNorm", screen: "zamenasop1", field: "bNormField", name: "Введите ширину нормативной \"зарубки\" b в мм" },
                { tag: "zamenasop1 hAvail", screen: "zamenasop1", field: "hAvailField", name: "Введите высоту \"зарубки\" h имеющегося настроечного образца в мм" },
                { tag: "zamenasop1 bAvail", screen: "zamenasop1", field: "bAvailField", name: "Введите ширину \"зарубки\" b имеющегося настроечного образца в мм" },
                { tag: "zamenasop2 equivArea", screen: "zamenasop2", field: "equivAreaField", name: "Введите эквивалентную площадь дефекта, обнаруживаемого по НТД" },
                { tag: "zamenasop2 angle", screen: "zamenasop2", field: "angleField", name: "Введите угол ввода ПЭП в градусах. От 38 до 75 градусов." },
                { tag: "zamenasop2 hAvail", screen: "zamenasop2", field: "hAvailField", name: "Введите высоту \"зарубки\" h имеющегося настроечного образца в мм" },
                { tag: "zamenasop2 bAvail", screen: "zamenasop2", field: "bAvailField", name: "Введите ширину \"зарубки\" b имеющегося настроечного образца в мм" },
            ];
        }

        function test_fieldsAreNamedByTheirInstructions(data) {
            const page = makePage(components[data.screen]);
            compare(item(page, data.field).Accessible.name, data.name);
        }

        function test_theResultIsReadOutAsShown() {
            const page = makePage(zamenasop1Component);
            calculate(page, { hNormField: "1", bNormField: "2", hAvailField: "2", bAvailField: "2" });
            compare(item(page, "dbDiffResult").Accessible.name, " -6.02 дБ ");
            compare(item(page, "sentenceText").Accessible.name, raise + "6.02 дБ");
        }
    }
}
