import QtQuick
import QtTest
import Ekhometron

// The transfer correction, driven through its real fields and its
// "Рассчитать" button.
Item {
    id: root

    width: 560
    height: 1500

    ScreenTestCase {
        id: testCase

        name: "Perekhod"
        pageComponent: pageComponent

        Component {
            id: pageComponent

            PerekhodPage {
                width: root.width
                height: root.height
            }
        }

        readonly property var fieldNames: ["gainBlockField", "pathBlockField", "gainPartField", "pathPartField", "attenuationField"]

        function calculate(page, values) {
            for (let i = 0; i < values.length; ++i)
                typeInto(page, fieldNames[i], values[i]);
            const button = item(page, "calculateButton");
            reveal(page, button);
            mouseClick(button);
        }

        // The column from top to bottom, with the gap above each item; the
        // sentence, where it stands, between the box and the button.
        function layout(sentence) {
            const items = [
                ["backButton", 0],
                ["titleText", 20],
                ["introductionText", 20],
                ["gainBlockInstruction", 20],
                ["gainBlockField", 20],
                ["pathBlockInstruction", 20],
                ["pathBlockField", 20],
                ["gainPartInstruction", 20],
                ["gainPartField", 20],
                ["pathPartInstruction", 20],
                ["pathPartField", 20],
                ["attenuationInstruction", 20],
                ["attenuationField", 20],
                ["resultHeading", 20],
                ["gainDiffFormulaText", 10],
                ["distanceFormulaText", 0],
                ["attenuationFormulaText", 0],
                ["transferFormulaText", 0],
                ["transferResult", 10]
            ];
            if (sentence)
                items.push(["sentenceText", 0]);
            items.push(["calculateButton", 20]);
            return items;
        }

        // The first item out of its place, or "" where every one stands where it should.
        function misplaced(page, sentence) {
            const column = item(page, "column");
            let bottom = 0;
            for (const [name, gap] of layout(sentence)) {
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
            compare(item(page, "titleText").text, "Поправка на переход от настроечного образца к изделию");
            compare(item(page, "introductionText").text, "Сравните донные сигналы в настроечном образце и в изделии (для наклонных ПЭП — сквозные сигналы двух одинаковых ПЭП): усиления, при которых каждый достигает одного и того же опорного уровня.");
            compare(item(page, "introductionText").font.bold, true, "in the instruction style");
        }

        // The box keeps the gap of 20 above the button whether a sentence
        // stands under it or not: none on a fresh screen, none for NaN.
        function test_orderAndGaps_data() {
            return [
                { tag: "fresh", values: [], sentence: false },
                { tag: "raise", values: ["32", "50", "40", "60", "10"], sentence: true },
                { tag: "NaN", values: ["32", "0", "40", "0", "10"], sentence: false }
            ];
        }

        function test_orderAndGaps(data) {
            const page = makePage();
            if (data.values.length > 0)
                calculate(page, data.values);
            compare(item(page, "sentenceTextLine").visible, data.sentence);
            tryVerify(() => misplaced(page, data.sentence) === "", 1000, data.tag);
        }

        // One screen, calculated again and again: the sentence follows the
        // sign, the gain's way round.
        function test_theSentenceFollowsTheSign() {
            const page = makePage();
            const steps = [
                { values: ["32", "50", "40", "60", "10"], result: " 6.22 дБ ", sentence: "Увеличьте чувствительность дефектоскопа на 6.22 дБ" },
                { values: ["40", "50", "38", "50", "0"], result: " -2.0 дБ ", sentence: "Уменьшите чувствительность дефектоскопа на 2.0 дБ" },
                { values: ["40", "50", "41.58", "60", "0"], result: " 0.0 дБ ", sentence: "Изменение чувствительности дефектоскопа не требуется" },
                { values: ["32", "0", "40", "0", "10"], result: " NaN дБ ", sentence: null }
            ];
            for (const step of steps) {
                calculate(page, step.values);
                compare(item(page, "transferResult").text, step.result);
                const line = item(page, "sentenceTextLine");
                compare(line.visible ? item(page, "sentenceText").text : null, step.sentence, step.result);
            }
        }
    }
}
