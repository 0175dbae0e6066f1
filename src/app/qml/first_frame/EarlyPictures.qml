import QtQuick
import Ekhometron

// The menu's background and logo, asked for before the menu is built: Qt
// Quick decodes them on its image thread while this thread builds the menu,
// rather than after it (an Image asks for its picture once its whole
// component is made), and the menu's own Image items take them from Qt's
// cache of pictures. Made by loadMainWindow() (app_setup.h) and gone after
// the first frame; each asked for as the menu asks for it (the fill mode is
// part of what the cache knows a picture by).
Item {
    Image {
        source: Theme.backgroundImage
        asynchronous: true
        fillMode: Image.PreserveAspectCrop
    }
    Image {
        source: Theme.logoImage
        asynchronous: true
        fillMode: Image.Pad
    }
}
