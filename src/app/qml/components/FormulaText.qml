import QtQuick
import Ekhometron

// A formula line or a line with substituted values: regular weight, default alignment.
Text {
    wrapMode: Text.Wrap
    font.pixelSize: Theme.textSize
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
