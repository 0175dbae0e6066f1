import QtQuick

// The yardstick for start-up: a plain Qt Quick window of the program's size
// with one bold text and one rounded rectangle, nothing of Qt Quick Controls.
Window {
    title: "Эхометрон"
    width: 560
    height: 860
    visible: true

    Column {
        anchors.centerIn: parent
        spacing: 8

        Text {
            text: "Эхометрон "
            font.bold: true
            font.pixelSize: 24
        }
        Rectangle {
            width: 160
            height: 36
            radius: 4
            color: "#e0e0e0"
        }
    }
}
