import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material as M
import Ekhometron

// A menu with Material's face, its shadow drawn as every scene graph can
// (Material's own is a shader effect the software scene graph leaves out).
Menu {
    id: menu

    background: RoundedBox {
        implicitWidth: 200
        implicitHeight: menu.M.Material.menuItemHeight
        radius: 3
        color: menu.M.Material.dialogColor

        ElevationShadow {
            anchors.fill: parent
            z: -1
            radius: 3
            elevation: menu.M.Material.elevation
        }
    }
}
