import QtQuick
import QtTest
import Ekhometron

// The coefficient curve on the three screens that use the coefficient: the
// point of the last calculation, its values as the result boxes show them,
// no point off the curve, and the point's label clear of the curve and axes.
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

    Component {
        id: bareCurve

        NotchCurve {
            height: 300
        }
    }

    ScreenTestCase {
        id: testCase

        name: "CoefficientCurve"

        readonly property color pointColour: "#036A99"
        readonly property color curveColour: "#0562CC"

        // Where a point of the curve is drawn, worked out here as the curve
        // lays out its plot: room for the marks left (34) and under it (34),
        // above it (22) and right of it (14); 35 to 75 degrees across, N from
        // 0 to 2.6 up.
        function plotted(curve, angle, n) {
            const w = curve.width - 34 - 14;
            const h = curve.height - 22 - 34;
            return Qt.point(34 + (angle - 35) / 40 * w, 22 + h - n / 2.6 * h);
        }

        // N at every whole degree of the curve, 38 to 75.
        readonly property var coefficients: [2.5, 2.38, 2.25, 2.13, 2.02, 1.9, 1.79, 1.68, 1.57, 1.47, 1.36, 1.26,
            1.17, 1.07, 0.98, 0.89, 0.8, 0.75, 0.72, 0.69, 0.67, 0.64, 0.61, 0.6, 0.6, 0.61, 0.63, 0.65, 0.67, 0.69,
            0.71, 0.73, 0.75, 0.8, 0.85, 0.9, 0.95, 1.0]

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
                { tag: "notch sizes 65", screen: podborZarubki, fields: { areaField: "2", angleField: "65" }, step: 0,
                  angle: "65.0", n: "0.65", box: "", offCurve: { angleField: "7" } }
            ];
        }

        function test_point(data) {
            const page = makePage(data.screen);
            const curve = item(page, "coefficientCurve");
            verify(curve.Accessible.name.startsWith("График"), curve.Accessible.name);
            compare(curve.pointShown, false, "no point before a calculation");
            compare(curve.Accessible.description, "");

            if (data.step !== undefined)
                item(page, "stepDropDown").choose(data.step);
            calculate(page, data.fields);
            compare(curve.pointShown, true);
            compare(curve.angleText, data.angle);
            compare(curve.coefficientText, data.n);
            if (data.box)
                compare(" " + curve.coefficientText, item(page, data.box).text, "as the box shows it");
            compare(curve.Accessible.description, "Угол ввода ПЭП " + data.angle + " °, коэффициент N = " + data.n);
            const point = plotted(curve, Number(data.angle), Number(data.n));
            tryVerify(() => markedAt(curve, point), 2000, "the point is drawn");

            // A single digit left in the angle field: off the curve, no point.
            calculate(page, data.offCurve);
            compare(curve.pointShown, false);
            compare(curve.Accessible.description, "");
            tryVerify(() => !markedAt(curve, point), 2000, "the old point is gone");
        }

        function isColour(c, colour) {
            return Math.abs(c.r - colour.r) < 0.1 && Math.abs(c.g - colour.g) < 0.1 && Math.abs(c.b - colour.b) < 0.1;
        }

        // The label never hides the curve or the axes: every pixel the curve
        // or an axis (with its marks) has without a point keeps its colour
        // with the point and its label, except at the point and along its
        // guide lines. On each screen's texts ("45" and "65.0"), in the
        // widest column and in that of a window 320 wide.
        function test_labelLeavesTheCurveClear_data() {
            const rows = [];
            for (const width of [480, 280])
                for (const decimals of [false, true])
                    rows.push({ tag: width + (decimals ? ", angle as 65.0" : ", angle as 45"), width: width, decimals: decimals });
            return rows;
        }

        function test_labelLeavesTheCurveClear(data) {
            const curve = createTemporaryObject(bareCurve, root, { width: data.width });
            waitForRendering(curve);
            let image = grabImage(root);
            // The pixels of the curve and of the axes with their marks.
            const kept = [];
            for (let y = 0; y < curve.height; ++y) {
                for (let x = 0; x < curve.width; ++x) {
                    const c = image.pixel(x, y);
                    if (isColour(c, curveColour))
                        kept.push({ x: x, y: y, curve: true });
                    else if (c.r < 0.25 && c.g < 0.25 && c.b < 0.25)
                        kept.push({ x: x, y: y, curve: false });
                }
            }
            verify(kept.filter(p => p.curve).length > 300, "the curve is found");

            const failures = [];
            for (let angle = 38; angle <= 75; ++angle) {
                const n = coefficients[angle - 38];
                curve.angle = angle;
                curve.coefficient = n;
                curve.angleText = data.decimals ? angle.toFixed(1) : String(angle);
                curve.coefficientText = Number.isInteger(n) ? n.toFixed(1) : String(n);
                curve.pointShown = true;
                waitForRendering(curve);
                image = grabImage(root);
                const point = plotted(curve, angle, n);
                let changed = 0;
                const covered = [];
                for (const p of kept) {
                    const nearPoint = Math.hypot(p.x - point.x, p.y - point.y) < 7;
                    const onGuide = (Math.abs(p.x - point.x) < 2 && p.y >= point.y) || (Math.abs(p.y - point.y) < 2 && p.x <= point.x);
                    if (nearPoint || onGuide)
                        continue;
                    const c = image.pixel(p.x, p.y);
                    if (p.curve ? !isColour(c, curveColour) : !(c.r < 0.25 && c.g < 0.25 && c.b < 0.25))
                        covered.push(p.x + "," + p.y);
                }
                if (covered.length > 0)
                    failures.push(angle + "°: " + covered.length + " pixels covered, first at " + covered[0]);
            }
            compare(failures, []);

            // And the label is there, within the picture: at 58° (where it
            // once hid the flat of the curve) new dark text stands away
            // from the point.
            curve.angle = 58;
            curve.coefficient = 0.67;
            curve.angleText = "58";
            curve.coefficientText = "0.67";
            waitForRendering(curve);
            image = grabImage(root);
            const point = plotted(curve, 58, 0.67);
            const before = new Set(kept.map(p => p.x + "," + p.y));
            let text = 0;
            for (let y = 0; y < curve.height; ++y) {
                for (let x = 0; x < curve.width; ++x) {
                    const c = image.pixel(x, y);
                    if (c.r < 0.25 && c.g < 0.25 && c.b < 0.25 && Math.hypot(x - point.x, y - point.y) >= 7
                            && !before.has(x + "," + y))
                        ++text;
                }
            }
            verify(text > 40, text + " pixels of label text");
        }
    }
}
