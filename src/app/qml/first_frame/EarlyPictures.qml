import QtQuick
import Ekhometron

// The menu's background, asked for before the menu is built: Qt Quick
// decodes it on its image thread while this thread builds the menu, rather
// than after it (an Image asks for its picture once its whole component is
// made), and the menu's own Image takes it from Qt's cache of pictures.
// Made by loadMainWindow() (app_setup.h) and gone after the first frame;
// asked for as the menu asks for it (the fill mode is part of what the
// cache knows a picture by).
Image {
    source: Theme.backgroundImage
    asynchronous: true
    fillMode: Image.PreserveAspectCrop
}
