import QtQuick
import Ekhometron

// Back to the main menu; leaving discards the screen and all it holds.
// Escape and Alt+Left do the same from anywhere on the screen.
ColouredButton {
    id: button

    text: "Назад в меню"
    onClicked: Router.navigateTo("/")

    Shortcut {
        sequences: ["Escape", "Alt+Left"]
        onActivated: button.clicked()
    }
}
