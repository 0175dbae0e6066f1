import QtQuick
import QtTest

// What the tests of the coefficient curve share: where a point of the curve
// is drawn, whether the marked point's colour is there, and the point a
// screen's last calculation puts on its curve.
ScreenTestCase {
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

    // Whether the marked point's colour is drawn at `position` of the
    // curve. (The window is grabbed whole: Qt 6.4 crops an item's grab at
    // its position in its parent, not in the window.)
    function markedAt(curve, position) {
        const at = curve.mapToItem(parent, position.x, position.y);
        const image = grabImage(parent);
        const c = image.pixel(Math.round(at.x), Math.round(at.y));
        return Math.abs(c.r - pointColour.r) < 0.05 && Math.abs(c.g - pointColour.g) < 0.05
            && Math.abs(c.b - pointColour.b) < 0.05;
    }

    // The curve of a fresh screen: no point before a calculation. Then the
    // point of `expected.fields` ({objectName: text}, and `expected.step` the
    // drop-down's entry where the screen has one): its texts `angle` and `n`
    // (as the result box `box` shows N, where the screen has one), read out
    // and drawn; then a single digit left in the angle field
    // (`expected.offCurve`): off the curve, no point.
    function verifyThePoint(page, expected) {
        const curve = item(page, "coefficientCurve");
        verify(curve.Accessible.name.startsWith("График"), curve.Accessible.name);
        compare(curve.pointShown, false, "no point before a calculation");
        compare(curve.Accessible.description, "");

        if (expected.step !== undefined)
            item(page, "stepDropDown").choose(expected.step);
        calculateWith(page, expected.fields);
        compare(curve.pointShown, true);
        compare(curve.angleText, expected.angle);
        compare(curve.coefficientText, expected.n);
        if (expected.box)
            compare(" " + curve.coefficientText, item(page, expected.box).text, "as the box shows it");
        compare(curve.Accessible.description, "Угол ввода ПЭП " + expected.angle + " °, коэффициент N = " + expected.n);
        const point = plotted(curve, Number(expected.angle), Number(expected.n));
        reveal(page, curve);
        tryVerify(() => markedAt(curve, point), 2000, "the point is drawn");

        calculateWith(page, expected.offCurve);
        compare(curve.pointShown, false);
        compare(curve.Accessible.description, "");
        reveal(page, curve);
        tryVerify(() => !markedAt(curve, point), 2000, "the old point is gone");
    }

    function calculateWith(page, fields) {
        for (const name in fields)
            typeInto(page, name, fields[name]);
        const button = item(page, "calculateButton");
        reveal(page, button);
        mouseClick(button);
        // What stands under the results moves once the column has laid out again.
        waitForItemPolished(item(page, "column"));
    }
}
