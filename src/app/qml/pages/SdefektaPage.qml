import Ekhometron

// This calculator's items come with its own change; until then the screen
// offers the way back.
ScreenFrame {
    objectName: "SdefektaPage"

    BackToMenuButton {
        objectName: "backButton"
    }
}
