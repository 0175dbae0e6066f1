import QtQuick
import Ekhometron

// A section heading: "Исходные данные:", "Результат:".
Text {
    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
    width: Math.min(implicitWidth, parent ? parent.width : implicitWidth)
    wrapMode: Text.Wrap
    font.pixelSize: Theme.headingSize
    font.weight: Font.Bold
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
