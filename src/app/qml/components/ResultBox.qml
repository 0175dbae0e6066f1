import QtQuick
import Ekhometron

// One result in a light-blue box exactly as large as its bold text.
Rectangle {
    id: box

    property alias text: label.text

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight
    height: label.height
    color: Theme.lightBlue
    radius: Theme.resultBoxRadius
    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
    anchors.alignWhenCentered: false
    width: Math.min(implicitWidth, parent ? parent.width : implicitWidth)

    Accessible.role: Accessible.StaticText
    Accessible.name: label.text

    Text {
        id: label

        width: box.width
        wrapMode: Text.Wrap
        font.pixelSize: Theme.resultSize
        font.weight: Font.Bold
        Accessible.ignored: true
    }
    CopyArea {
        copyText: box.text.trim()
    }
}
