import QtQuick
import QtTest
import Ekhometron

// The coefficient curve itself: the point's label clear of the curve and
// axes wherever the point stands. (The point of a calculation is checked on
// each screen that draws the curve, in its own test.)
Item {
    id: root

    width: 560
    height: 1900

    Component {
        id: bareCurve

        NotchCurve {
            height: 300
        }
    }

    CurveTestCase {
        id: testCase

        name: "CoefficientCurve"

        // N at every whole degree of the curve, 38 to 75.
        readonly property var coefficients: [2.5, 2.38, 2.25, 2.13, 2.02, 1.9, 1.79, 1.68, 1.57, 1.47, 1.36, 1.26,
            1.17, 1.07, 0.98, 0.89, 0.8, 0.75, 0.72, 0.69, 0.67, 0.64, 0.61, 0.6, 0.6, 0.61, 0.63, 0.65, 0.67, 0.69,
            0.71, 0.73, 0.75, 0.8, 0.85, 0.9, 0.95, 1.0]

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
