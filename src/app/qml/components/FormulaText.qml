import QtQuick
import Ekhometron

// A formula line or a line with substituted values: regular weight, default alignment.
Text {
    wrapMode: Text.Wrap
    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
    anchors.alignWhenCentered: false
    width: Math.min(implicitWidth, parent ? parent.width : implicitWidth)
    font.pixelSize: Theme.textSize

    Accessible.role: Accessible.StaticText
    Accessible.name: text

    CopyArea {
        copyText: parent.text.trim()
    }
}
