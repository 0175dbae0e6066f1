import Ekhometron

// Back to the main menu; leaving discards the screen and all it holds.
ColouredButton {
    text: "Назад в меню"
    onClicked: Router.navigateTo("/")
}
