import QtQuick
import Ekhometron

// Instructions, explanations and captions: bold, default size, each line centred.
Text {
    wrapMode: Text.Wrap
    horizontalAlignment: Text.AlignHCenter
    font.pixelSize: Theme.textSize
    font.weight: Font.Bold
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
