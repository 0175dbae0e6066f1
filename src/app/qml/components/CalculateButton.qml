import QtQuick
import Ekhometron

// Runs the screen's calculation; the screen connects onClicked.
ColouredButton {
    text: "Рассчитать"
    font.weight: Font.Bold
}
