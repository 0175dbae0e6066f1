pragma Singleton

import QtQuick

// Values of Qt 6.4.2's Material light theme, for what is drawn before Qt
// Quick Controls have loaded (README.md here says why and from which file);
// Theme hands them on under its own names. tst_material_copies holds the
// colours and the bar's width to the live Material's.
QtObject {
    // qquickmaterialstyle.cpp: the window's background, the ink, a
    // disabled button's face and its label.
    readonly property color backgroundColor: "#FAFAFA"
    readonly property color rippleColor: "#10000000"
    readonly property color buttonDisabledColor: "#1E000000"
    readonly property color hintTextColor: "#60000000"
    // StackView.qml: how long a screen takes to slide in or out.
    readonly property int stackViewDuration: 200
    // ScrollBar.qml: how wide the interactive bar draws itself.
    readonly property int scrollBarWidth: 16
}
