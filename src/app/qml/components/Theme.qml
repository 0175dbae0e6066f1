pragma Singleton

import QtQuick

// Colours, sizes and gaps shared by every screen, kept in one place.
QtObject {
    readonly property color lightBlue: "#E9F7FD"
    readonly property color blue: "#0562CC"
    readonly property color tableBorder: "#036A99"
    readonly property color black: "#000000"
    // What shows through while two screens cross-fade: Material's light
    // background (Material.backgroundColor), as its ApplicationWindow has it.
    readonly property color windowColor: "#FAFAFA"
    // Material's light theme as Qt 6.4 draws a raised button, for the face
    // every button shares, Qt Quick Controls loaded or not: the ink
    // (Material.rippleColor), a disabled face (Material.buttonDisabledColor)
    // and a disabled label (Material.hintTextColor).
    readonly property color ink: "#10000000"
    readonly property color buttonDisabledColor: "#1E000000"
    readonly property color disabledTextColor: "#60000000"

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
    readonly property int stackSlideDuration: 200

    readonly property int resultBoxRadius: 5

    readonly property int curveWidth: 480
    readonly property int curveHeight: 300

    // Material's interactive scroll bar draws itself 16 wide.
    readonly property int scrollBarWidth: 16

    readonly property int velocityHeaderSize: 15
    readonly property int velocityTableRadius: 20
}
