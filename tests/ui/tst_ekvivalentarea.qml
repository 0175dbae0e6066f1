import QtQuick
import QtTest
import Ekhometron

// The equivalent-area screen driven through its real fields and button; the
// frame behaviour every calculator shares (Enter, Tab, accessible names) is
// checked here on this screen.
Item {
    id: root

    width: 560
    height: 1000

    CurveTestCase {
        id: testCase

        pageComponent: screen
        name: "EkvivalentareaPage"

        Component {
            id: screen

            EkvivalentareaPage {
                width: root.width
                height: root.height
            }
        }

        function press(page) {
            mouseClick(item(page, "calculateButton"));
        }

        function shown(page) {
            return {
                block: item(page, "coefficientBlock").visible,
                angle: item(page, "angleResult").text,
                coefficient: item(page, "coefficientResult").text,
                formula: item(page, "formulaText").text,
                area: item(page, "areaResult").text
            };
        }

        function test_freshScreen() {
            const page = makePage();
            compare(shown(page), {
                block: false,
                angle: " 0 °  ",
                coefficient: " 0.0",
                formula: "Sп = N * b * h = 0.0 * 0.0 * 0.0 = ",
                area: " 0.0 мм² "
            });
            verify(item(page, "coefficientPlaceholder").visible);
        }

        function test_workedExampleThenAFieldThatCannotBeRead() {
            const page = makePage();
            typeInto(page, "angleField", "45");
            typeInto(page, "heightField", "2");
            typeInto(page, "widthField", "1.5");
            press(page);
            compare(shown(page), {
                block: true,
                angle: " 45 °  ",
                coefficient: " 1.68",
                formula: "Sп = N * b * h = 1.68 * 1.5 * 2.0 = ",
                area: " 5.04 мм² "
            });
            verify(!item(page, "coefficientPlaceholder").visible);

            // The angle emptied and a new width: nothing changes, and the
            // angle takes the focus.
            typeInto(page, "angleField", "");
            typeInto(page, "widthField", "3");
            press(page);
            compare(shown(page), {
                block: true,
                angle: " 45 °  ",
                coefficient: " 1.68",
                formula: "Sп = N * b * h = 1.68 * 1.5 * 2.0 = ",
                area: " 5.04 мм² "
            });
            compare(item(page, "areaResult").Accessible.name, " 5.04 мм² ", "the result is read out as shown");
            verify(item(page, "angleField").activeFocus);
        }

        function test_enterInAnyFieldCalculates_data() {
            return [
                { tag: "Return in the angle field", field: "angleField", key: Qt.Key_Return },
                { tag: "Enter in the height field", field: "heightField", key: Qt.Key_Enter },
                { tag: "Return in the width field", field: "widthField", key: Qt.Key_Return },
            ];
        }

        function test_enterInAnyFieldCalculates(data) {
            const page = makePage();
            typeInto(page, "angleField", "63");
            typeInto(page, "heightField", "3");
            typeInto(page, "widthField", "2");
            mouseClick(item(page, data.field));
            keyClick(data.key);
            compare(item(page, "areaResult").text, " 3.66 мм² ");
        }

        function test_tabMovesThroughTheFieldsInReadingOrder() {
            const page = makePage();
            mouseClick(item(page, "angleField"));
            verify(item(page, "angleField").activeFocus);
            keyClick(Qt.Key_Tab);
            verify(item(page, "heightField").activeFocus);
            keyClick(Qt.Key_Tab);
            verify(item(page, "widthField").activeFocus);
            keyClick(Qt.Key_Tab);
            verify(item(page, "calculateButton").activeFocus);
        }

        function test_fieldsAreNamedByTheirInstructions() {
            const page = makePage();
            compare(item(page, "angleField").Accessible.name, "Введите угол ввода ПЭП в градусах. От 38 до 75 градусов.");
            compare(item(page, "heightField").Accessible.name, "Введите высоту \"зарубки\" h в мм");
            compare(item(page, "widthField").Accessible.name, "Введите ширину \"зарубки\" b в мм");
            compare(item(page, "calculateButton").Accessible.name, "Рассчитать");
            compare(item(page, "titleText").Accessible.name, "Расчет эквивалентной площади \"зарубки\"");
        }

        // The point of the calculation on the curve under the results, N as
        // its box shows it; none off the curve.
        function test_thePointOnTheCurve() {
            verifyThePoint(makePage(), {
                fields: { angleField: "45", heightField: "2", widthField: "1.5" },
                angle: "45", n: "1.68", box: "coefficientResult", offCurve: { angleField: "4" }
            });
        }

        function test_theAngleFieldTakesOnlyCurveAngles() {
            const page = makePage();
            typeInto(page, "angleField", "");
            const field = item(page, "angleField");
            for (const c of "385")
                keyClick(c);
            compare(field.text, "38");
        }
    }
}
