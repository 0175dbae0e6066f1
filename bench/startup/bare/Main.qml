import QtQuick
import QtQuick.Controls

// The yardstick for start-up: one text and one Material button.
ApplicationWindow {
    title: "Эхометрон"
    width: 560
    height: 860
    visible: true

    Column {
        anchors.centerIn: parent

        Text {
            text: "Эхометрон "
        }
        Button {
            text: "Рассчитать"
        }
    }
}
