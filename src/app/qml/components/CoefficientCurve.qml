import QtQuick
import Ekhometron

// The curve N(α) of the notch coefficient with the point of the screen's last
// calculation. It stands on whole pixels, as it is a picture.
NotchCurve {
    id: curve

    required property CurveCalculator calculator

    objectName: "coefficientCurve"
    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
    width: Math.floor(Math.min(Theme.curveWidth, parent ? parent.width : Theme.curveWidth))
    height: Theme.curveHeight
    pointShown: calculator.curvePointShown
    angle: calculator.curveAngle
    coefficient: calculator.curveCoefficient
    angleText: calculator.curveAngleText
    coefficientText: calculator.curveCoefficientText

    Accessible.role: Accessible.Graphic
    Accessible.name: "График зависимости коэффициента N от угла ввода ПЭП α (рисунок 22 ГОСТ Р 55724-2013)"
    Accessible.description: pointShown ? "Угол ввода ПЭП " + angleText + " °, коэффициент N = " + coefficientText : ""
}
