import QtQuick
import Ekhometron

// The curve N(α) of the notch coefficient with the point of the screen's last
// calculation. It stands on whole pixels, as it is a picture.
NotchCurve {
    id: curve

    // The last calculation's point: the calculator's `curve`.
    required property curveReading reading

    objectName: "coefficientCurve"
    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
    width: Math.floor(Math.min(Theme.curveWidth, parent ? parent.width : Theme.curveWidth))
    height: Theme.curveHeight
    pointShown: reading.shown
    angle: reading.angle
    coefficient: reading.coefficient
    angleText: reading.angleText
    coefficientText: reading.coefficientText

    Accessible.role: Accessible.Graphic
    Accessible.name: "График зависимости коэффициента N от угла ввода ПЭП α (рисунок 22 ГОСТ Р 55724-2013)"
    Accessible.description: pointShown ? "Угол ввода ПЭП " + angleText + " °, коэффициент N = " + coefficientText : ""
}
