import QtQuick
import QtTest
import Ekhometron

// The attenuation from back-wall echoes, driven through its real fields and
// its "Рассчитать" button.
Item {
    id: root

    width: 560
    height: 1500

    ScreenTestCase {
        id: testCase

        name: "Zatukhanie"
        pageComponent: pageComponent

        Component {
            id: pageComponent

            ZatukhaniePage {
                width: root.width
                height: root.height
            }
        }

        readonly property var fieldNames: ["thicknessField", "firstEchoField", "secondEchoField", "gainFirstField", "gainSecondField"]

        function calculate(page, values) {
            for (let i = 0; i < values.length; ++i)
                typeInto(page, fieldNames[i], values[i]);
            const button = item(page, "calculateButton");
            reveal(page, button);
            mouseClick(button);
        }

        // The column from top to bottom, with the gap above each item.
        readonly property var layout: [
            ["backButton", 0],
            ["titleText", 20],
            ["introductionText", 20],
            ["thicknessInstruction", 20],
            ["thicknessField", 20],
            ["firstEchoInstruction", 20],
            ["firstEchoField", 20],
            ["secondEchoInstruction", 20],
            ["secondEchoField", 20],
            ["gainFirstInstruction", 20],
            ["gainFirstField", 20],
            ["gainSecondInstruction", 20],
            ["gainSecondField", 20],
            ["resultHeading", 20],
            ["distanceFormulaText", 10],
            ["attenuationFormulaText", 0],
            ["attenuationCaption", 10],
            ["attenuationResult", 0],
            ["farFieldNote", 10],
            ["calculateButton", 20]
        ]

        // The first item out of its place, or "" where every one stands where it should.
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

        function test_theStaticTexts() {
            const page = makePage();
            compare(item(page, "titleText").text, "Коэффициент затухания ультразвука по серии донных сигналов");
            compare(item(page, "introductionText").text, "Прямой ПЭП на изделии с параллельными поверхностями: усиления, при которых n-й и m-й донные сигналы достигают одного и того же опорного уровня.");
            compare(item(page, "introductionText").font.bold, true, "in the instruction style");
            compare(item(page, "farFieldNote").text, "Оба донных сигнала должны лежать в дальней зоне ПЭП; потери при отражении от поверхностей не учитываются.");
        }

        function test_orderAndGaps() {
            const page = makePage();
            tryVerify(() => misplaced(page) === "", 1000, "the fresh screen");
            calculate(page, ["50", "1", "2", "30", "37"]);
            tryVerify(() => misplaced(page) === "", 1000, "the calculated screen");
        }

        function test_theWorkedExamples_data() {
            return [
                { tag: "first and second echo", values: ["50", "1", "2", "30", "37"], distance: "20*lg(m/n) = 20*lg(2.0/1.0) = 6.02 дБ",
                  attenuation: "δ = ((Vm - Vn) - 20*lg(m/n)) / (2*T*(m - n)) * 1000 = ((37.0 - 30.0) - (6.02)) / (2*50.0*(2.0 - 1.0)) * 1000 =",
                  result: " 9.8 дБ/м " },
                { tag: "decimal comma", values: ["25", "2", "4", "34", "42,5"], distance: "20*lg(m/n) = 20*lg(4.0/2.0) = 6.02 дБ",
                  attenuation: "δ = ((Vm - Vn) - 20*lg(m/n)) / (2*T*(m - n)) * 1000 = ((42.5 - 34.0) - (6.02)) / (2*25.0*(4.0 - 2.0)) * 1000 =",
                  result: " 24.8 дБ/м " },
                { tag: "n = m", values: ["40", "1", "1", "30", "30"], distance: "20*lg(m/n) = 20*lg(1.0/1.0) = 0.0 дБ",
                  attenuation: "δ = ((Vm - Vn) - 20*lg(m/n)) / (2*T*(m - n)) * 1000 = ((30.0 - 30.0) - (0.0)) / (2*40.0*(1.0 - 1.0)) * 1000 =",
                  result: " NaN дБ/м " }
            ];
        }

        function test_theWorkedExamples(data) {
            const page = makePage();
            calculate(page, data.values);
            compare(item(page, "distanceFormulaText").text, data.distance);
            compare(item(page, "attenuationFormulaText").text, data.attenuation);
            compare(item(page, "attenuationResult").text, data.result);
        }
    }
}
