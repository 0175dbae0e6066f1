import QtQuick
import Ekhometron

// Instructions, explanations and captions: bold, default size, each line centred.
Text {
    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
    width: Math.min(implicitWidth, parent ? parent.width : implicitWidth)
    wrapMode: Text.Wrap
    horizontalAlignment: Text.AlignHCenter
    font.pixelSize: Theme.textSize
    font.weight: Font.Bold
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
