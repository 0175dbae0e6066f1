import QtQuick
import QtTest
import Ekhometron

// The screen of the sensitivity set on the back-wall echo, driven through its
// real fields and "Рассчитать": its own texts, the introduction above the
// fields, and the advice and the near-field warning, which wait for a
// calculation. (What every screen does alike is tst_every_screen's.)
Item {
    id: root

    width: 560
    height: 1400

    ScreenTestCase {
        id: testCase

        pageComponent: screen
        name: "ArdPage"

        Component {
            id: screen

            ArdPage {
                width: root.width
                height: root.height
            }
        }

        readonly property var fieldNames: ["frequency", "diameter", "velocity", "backWall", "depth", "equivArea",
                                           "attenuation"]

        function calculate(page, texts) {
            for (let i = 0; i < fieldNames.length; ++i)
                typeInto(page, fieldNames[i] + "Field", texts[i]);
            const button = item(page, "calculateButton");
            reveal(page, button);
            mouseClick(button);
        }

        function test_theTextsStandAsWritten() {
            const page = makePage();
            const texts = {
                titleText: "Настройка чувствительности по донному сигналу (АРД-диаграмма для дальней зоны)",
                introductionText: "Прямой ПЭП: выведите донный сигнал на опорный уровень, затем измените усиление на рассчитанную величину. Эквивалентный отражатель — плоскодонное отверстие.",
                frequencyInstruction: "Введите частоту ПЭП f в МГц",
                diameterInstruction: "Введите диаметр пьезоэлемента D в мм",
                velocityInstruction: "Введите скорость продольной волны c в материале в м/с",
                backWallInstruction: "Введите толщину изделия T (расстояние до донной поверхности) в мм",
                depthInstruction: "Введите расстояние r до контролируемого сечения в мм",
                equivAreaInstruction: "Введите эквивалентную площадь S, заданную НТД, в мм²",
                attenuationInstruction: "Введите коэффициент затухания δ в дБ/м (0, если затухание не учитывается)",
                resultHeading: "Результат:"
            };
            for (const name in texts) {
                compare(item(page, name).text, texts[name], name);
                compare(item(page, name).Accessible.name, texts[name], name + " is read out");
            }
            for (const name of fieldNames)
                compare(item(page, name + "Field").pattern, PatternValidator.UnsignedDecimal, name);
        }

        // The introduction in the instruction style, a gap of 20 under the
        // title and over the first instruction.
        function test_theIntroductionStandsBetweenTheTitleAndTheFields() {
            const page = makePage();
            const column = item(page, "column");
            const top = name => item(page, name).mapToItem(column, 0, 0).y;
            const bottom = name => top(name) + item(page, name).height;
            const introduction = item(page, "introductionText");
            compare(introduction.font.bold, true);
            compare(introduction.font.pixelSize, Theme.textSize);
            compare(introduction.horizontalAlignment, Text.AlignHCenter);
            compare(top("introductionText"), bottom("titleText") + 20);
            compare(top("frequencyInstruction"), bottom("introductionText") + 20);
        }

        function test_theAdviceWaitsForACalculation_data() {
            return [
                { tag: "raise, far from the probe", texts: ["2.5", "12", "5920", "60", "50", "5", "0"],
                  gain: " 19.88 дБ ",
                  sentence: "Увеличьте усиление относительно опорного уровня донного сигнала на 19.88 дБ",
                  warning: "" },
                { tag: "raise, within 3N", texts: ["5", "10", "5920", "100", "40", "3", "0"],
                  gain: " 9.99 дБ ",
                  sentence: "Увеличьте усиление относительно опорного уровня донного сигнала на 9.99 дБ",
                  warning: "r или T меньше 3N = 63.33 мм: в ближней зоне расчёт неточен" },
                { tag: "r = 0", texts: ["2.5", "12", "5920", "60", "0", "5", "0"],
                  gain: " -Infinity дБ ",
                  sentence: "Уменьшите усиление относительно опорного уровня донного сигнала на Infinity дБ",
                  warning: "r или T меньше 3N = 45.6 мм: в ближней зоне расчёт неточен" },
                { tag: "no number", texts: ["0", "0", "0", "0", "0", "0", "0"], gain: " NaN дБ ", sentence: "",
                  warning: "" },
            ];
        }

        function test_theAdviceWaitsForACalculation(data) {
            const page = makePage();
            compare(item(page, "gainResult").text, " 0.0 дБ ");
            verify(!item(page, "sentenceTextLine").visible, "a fresh screen gives no advice");
            verify(!item(page, "nearFieldWarningLine").visible, "nor a warning");
            calculate(page, data.texts);
            compare(item(page, "gainResult").text, data.gain);
            compare(item(page, "sentenceTextLine").visible, data.sentence !== "");
            if (data.sentence)
                compare(item(page, "sentenceText").text, data.sentence);
            compare(item(page, "nearFieldWarningLine").visible, data.warning !== "");
            if (data.warning)
                compare(item(page, "nearFieldWarning").text, data.warning);

            // A field that cannot be read changes nothing the screen shows.
            typeInto(page, "equivAreaField", "");
            keyClick(Qt.Key_Return);
            compare(item(page, "gainResult").text, data.gain);
            compare(item(page, "sentenceTextLine").visible, data.sentence !== "");
            compare(item(page, "nearFieldWarningLine").visible, data.warning !== "");
        }
    }
}
