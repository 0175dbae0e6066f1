import QtQuick
import Ekhometron

// A section heading: "Исходные данные:", "Результат:".
Text {
    wrapMode: Text.Wrap
    font.pixelSize: Theme.headingSize
    font.weight: Font.Bold
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
