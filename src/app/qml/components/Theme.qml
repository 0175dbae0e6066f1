pragma Singleton

import QtQuick
import Ekhometron

// Colours, sizes and gaps shared by every screen, kept in one place. Those
// of Material's light theme come from MaterialCopy (../first_frame), for
// what is drawn before Qt Quick Controls have loaded.
QtObject {
    readonly property color lightBlue: "#E9F7FD"
    readonly property color blue: "#0562CC"
    readonly property color tableBorder: "#036A99"
    readonly property color black: "#000000"
    // What shows through while two screens cross-fade: Material's light
    // background, as its ApplicationWindow has it.
    readonly property color windowColor: MaterialCopy.backgroundColor
    // Material's light theme as Qt 6.4 draws a raised button, for the face
    // every button shares, Qt Quick Controls loaded or not: the ink, a
    // disabled face and a disabled label.
    readonly property color ink: MaterialCopy.rippleColor
    readonly property color buttonDisabledColor: MaterialCopy.buttonDisabledColor
    readonly property color disabledTextColor: MaterialCopy.hintTextColor

    readonly property url backgroundImage: "qrc:/assets/images/fon.jpeg"
    readonly property url logoImage: "qrc:/assets/images/logo.png"

    readonly property int frameInset: 20
    // The probe-angle screen keeps almost the whole width for its wide table.
    readonly property int wideFrameInset: 1
    readonly property int menuColumnWidth: 500

    // The space between two items of a screen's column, and the closer one
    // (under a heading, around the result).
    readonly property int itemGap: 20
    readonly property int closeGap: 10

    readonly property int textSize: 14
    readonly property int headingSize: 20
    readonly property int resultSize: 20
    readonly property int titleSize: 30
    readonly property int footerSize: 15

    readonly property int fieldWidth: 120
    readonly property int fieldHeight: 48
    readonly property int fieldRadius: 4

    readonly property int buttonMinWidth: 250
    readonly property int buttonMinHeight: 50

    readonly property int menuButtonPadding: 25
    readonly property int menuButtonRadius: 25
    readonly property int menuButtonElevation: 5
    readonly property int menuButtonPressedElevation: 10
    readonly property int stateAnimationDuration: 200
    // The keyboard focus's ring inside a button's edge.
    readonly property int focusRingWidth: 2
    // Material's StackView: how long a screen takes to slide in or out.
    readonly property int stackSlideDuration: MaterialCopy.stackViewDuration

    readonly property int resultBoxRadius: 5

    readonly property int curveWidth: 480
    readonly property int curveHeight: 300

    // As wide as Material's interactive scroll bar draws itself.
    readonly property int scrollBarWidth: MaterialCopy.scrollBarWidth

    readonly property int velocityHeaderSize: 15
    readonly property int velocityTableRadius: 20
}
