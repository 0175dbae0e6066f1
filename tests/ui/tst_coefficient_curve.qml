import QtQuick
import QtTest
import Ekhometron

// The coefficient curve on the three screens that use the coefficient: the
// point of the last calculation, its values as the result boxes show them,
// and no point off the curve.
Item {
    id: root

    width: 560
    height: 1900

    Component {
        id: ekvivalentarea

        EkvivalentareaPage {
            width: root.width
            height: root.height
        }
    }
    Component {
        id: podborZarubki

        PodborZarubkiPage {
            width: root.width
            height: root.height
        }
    }
    Component {
        id: zamenasop2

        Zamenasop2Page {
            width: root.width
            height: root.height
        }
    }

    ScreenTestCase {
        id: testCase

        name: "CoefficientCurve"

        readonly property color pointColour: "#036A99"

        function calculate(page, fields) {
            for (const name in fields)
                typeInto(page, name, fields[name]);
            mouseClick(item(page, "calculateButton"));
        }

        // Whether the marked point's colour is drawn at `position` of the
        // curve. (The window is grabbed whole: Qt 6.4 crops an item's grab at
        // its position in its parent, not in the window.)
        function markedAt(curve, position) {
            const at = curve.mapToItem(root, position.x, position.y);
            const image = grabImage(root);
            const c = image.pixel(Math.round(at.x), Math.round(at.y));
            return Math.abs(c.r - pointColour.r) < 0.05 && Math.abs(c.g - pointColour.g) < 0.05
                && Math.abs(c.b - pointColour.b) < 0.05;
        }

        function test_point_data() {
            return [
                { tag: "equivalent area 45", screen: ekvivalentarea, fields: { angleField: "45", heightField: "2", widthField: "1.5" },
                  angle: "45", n: "1.68", box: "coefficientResult", offCurve: { angleField: "4" } },
                { tag: "available notch 50", screen: zamenasop2, fields: { equivAreaField: "5", angleField: "50", hAvailField: "2", bAvailField: "1.5" },
                  angle: "50", n: "1.17", box: "coefficientResult", offCurve: { angleField: "5" } },
                { tag: "notch sizes 65", screen: podborZarubki, fields: { areaField: "2", angleField: "65" },
                  angle: "65.0", n: "0.65", box: "", offCurve: { angleField: "7" } }
            ];
        }

        function test_point(data) {
            const page = makePage(data.screen);
            const curve = item(page, "coefficientCurve");
            verify(curve.Accessible.name.startsWith("График"), curve.Accessible.name);
            compare(curve.pointShown, false, "no point before a calculation");
            compare(curve.Accessible.description, "");

            calculate(page, data.fields);
            compare(curve.pointShown, true);
            compare(curve.angleText, data.angle);
            compare(curve.coefficientText, data.n);
            if (data.box)
                compare(" " + curve.coefficientText, item(page, data.box).text, "as the box shows it");
            compare(curve.Accessible.description, "Угол ввода ПЭП " + data.angle + " °, коэффициент N = " + data.n);
            // A copy: the property itself moves with the next calculation.
            const point = Qt.point(curve.pointPosition.x, curve.pointPosition.y);
            verify(point.x > 0 && point.x < curve.width && point.y > 0 && point.y < curve.height, "inside the plot");
            tryVerify(() => markedAt(curve, point), 2000, "the point is drawn");

            // A single digit left in the angle field: off the curve, no point.
            calculate(page, data.offCurve);
            compare(curve.pointShown, false);
            compare(curve.Accessible.description, "");
            tryVerify(() => !markedAt(curve, point), 2000, "the old point is gone");
        }
    }
}
