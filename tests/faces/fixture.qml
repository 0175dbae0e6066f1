// A calculator's button and a menu button on the window's own plain colour,
// each centred in a holder that the tests move by fractions of a device
// pixel. The menu button starts where the menu's column puts it in a window
// 560 wide.
import QtQuick
import Ekhometron

Window {
    width: 800
    height: 320
    color: Theme.windowColor
    visible: true

    Item {
        objectName: "colouredHolder"
        width: parent.width
        height: 100

        ColouredButton {
            objectName: "coloured"
            y: 40
            text: "Назад в меню"
        }
    }
    Item {
        objectName: "menuHolder"
        width: 560
        height: 160
        y: 120

        MenuButton {
            objectName: "menu"
            y: 40
            width: 500
            text: "2. Выбор размеров \"зарубки\""
        }
    }
    // Somewhere for the focus to go.
    Item {
        objectName: "elsewhere"
        focus: true
    }
}
