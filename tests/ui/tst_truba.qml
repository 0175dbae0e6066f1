import QtQuick
import QtTest
import Ekhometron

// The pipe screen driven through its real fields and its "Рассчитать"
// button: the lines a calculation decides stand only once one has, and in
// their turn.
Item {
    id: root

    width: 560
    height: 1400

    ScreenTestCase {
        id: testCase

        pageComponent: screen
        name: "TrubaPage"

        Component {
            id: screen

            TrubaPage {
                width: root.width
                height: root.height
            }
        }

        function calculate(page, alpha, diameter, thickness, path) {
            typeInto(page, "alphaField", alpha);
            typeInto(page, "diameterField", diameter);
            typeInto(page, "thicknessField", thickness);
            typeInto(page, "pathField", path);
            mouseClick(item(page, "calculateButton"));
        }

        // What the operator sees: a hidden line is null.
        function shown(page) {
            const ifShown = name => item(page, name + "Line").visible ? item(page, name).text : null;
            return {
                warning: ifShown("angleWarningText"),
                leg: ifShown("legFormulaText"),
                reflections: ifShown("reflectionsText"),
                depth: item(page, "depthResult").text,
                arc: item(page, "arcResult").text
            };
        }

        // H's caption right under the last line shown above it.
        function captionFollows(page, name) {
            const above = item(page, name + "Line");
            return above.visible && item(page, "depthCaptionLine").y === above.y + above.height;
        }

        function test_theDecidedLinesInTheirTurn() {
            const page = makePage();
            compare(shown(page), { warning: null, leg: null, reflections: null, depth: " 0.0 мм ", arc: " 0.0 мм " });
            tryVerify(() => captionFollows(page, "limitAngleFormulaText"), 1000, "nothing decided before a calculation");

            calculate(page, "45", "200", "20", "35");
            compare(shown(page), {
                warning: null,
                leg: "Длина луча до внутренней поверхности трубы: 33.29 мм",
                reflections: "Число отражений луча от поверхностей трубы до отражателя: 1",
                depth: " 19.18 мм ",
                arc: " 31.74 мм "
            });
            tryVerify(() => captionFollows(page, "reflectionsText"), 1000);

            // Too steep: the warning, in the instruction style, where the leg
            // and the count stood.
            calculate(page, "90", "200", "20", "35");
            compare(shown(page), { warning: "Угол ввода ПЭП должен быть меньше 90°", leg: null, reflections: null,
                                   depth: " NaN мм ", arc: " NaN мм " });
            const warning = item(page, "angleWarningText");
            compare(warning.font.bold, true);
            compare(warning.font.pixelSize, item(page, "titleText").font.pixelSize);
            compare(warning.horizontalAlignment, Text.AlignHCenter);
            tryVerify(() => captionFollows(page, "angleWarningText"), 1000);

            // A beam that misses the inner surface.
            calculate(page, "45", "100", "20", "35");
            compare(shown(page).leg, "Луч не достигает внутренней поверхности трубы; длина хорды до наружной поверхности: 70.71 мм");
            verify(!item(page, "angleWarningTextLine").visible);
        }
    }
}
