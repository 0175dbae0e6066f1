import QtQuick
import Ekhometron

// A section heading: "Исходные данные:", "Результат:".
Text {
    wrapMode: Text.Wrap
    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
    anchors.alignWhenCentered: false
    width: Math.min(implicitWidth, parent ? parent.width : implicitWidth)
    font.pixelSize: Theme.headingSize
    font.weight: Font.Bold

    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
