// A calculator's button and a menu button on the window's own plain colour.
import QtQuick
import Ekhometron

Window {
    width: 800
    height: 320
    color: Theme.windowColor
    visible: true

    ColouredButton {
        objectName: "coloured"
        y: 40
        text: "Назад в меню"
    }
    MenuButton {
        objectName: "menu"
        y: 160
        width: 500
        text: "2. Выбор размеров \"зарубки\""
    }
    // Somewhere for the focus to go.
    Item {
        objectName: "elsewhere"
        focus: true
    }
}
