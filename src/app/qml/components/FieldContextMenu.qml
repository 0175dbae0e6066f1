import QtQuick.Controls
import Ekhometron

// Cut, copy, paste and select all for one text field.
ContextMenu {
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
}
