import QtQuick
import Ekhometron

// Instructions, explanations and captions: bold, default size, each line centred.
Text {
    wrapMode: Text.Wrap
    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
    anchors.alignWhenCentered: false
    width: Math.min(implicitWidth, parent ? parent.width : implicitWidth)
    horizontalAlignment: Text.AlignHCenter
    font.pixelSize: Theme.textSize
    font.weight: Font.Bold

    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
