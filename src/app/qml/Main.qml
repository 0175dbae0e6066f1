import QtQuick.Controls
import Ekhometron

// The host window.
ApplicationWindow {
    title: "Эхометрон"
    width: 560
    height: 860
    minimumWidth: 320
    minimumHeight: 400
    visible: true

    MyApp {
        anchors.fill: parent
    }
}
