import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material as M
import Ekhometron

// Cut, copy, paste and select all for one text field.
Menu {
    id: menu

    required property TextField field

    MenuItem {
        objectName: "cutItem"
        text: "Вырезать"
        enabled: menu.field.selectedText.length > 0
        onTriggered: menu.field.cut()
    }
    MenuItem {
        objectName: "copyItem"
        text: "Копировать"
        enabled: menu.field.selectedText.length > 0
        onTriggered: menu.field.copy()
    }
    MenuItem {
        objectName: "pasteItem"
        text: "Вставить"
        enabled: menu.field.canPaste
        onTriggered: menu.field.paste()
    }
    MenuItem {
        objectName: "selectAllItem"
        text: "Выделить всё"
        enabled: menu.field.length > 0
        onTriggered: menu.field.selectAll()
    }

    onClosed: field.forceActiveFocus()

    // Material's menu face, its shadow drawn as every scene graph can.
    background: Rectangle {
        implicitWidth: 200
        implicitHeight: menu.M.Material.menuItemHeight
        radius: 3
        color: menu.M.Material.dialogColor

        Shadow {
            visible: menu.M.Material.elevation > 0
            radius: 3
            elevation: menu.M.Material.elevation
        }
    }
}
