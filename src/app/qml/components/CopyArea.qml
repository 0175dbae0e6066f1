import QtQuick
import Ekhometron

// Over a result: a right click, or a press held on a touch screen, offers to
// copy the result's text or the whole calculation (the screen's frame takes
// the offer and shows the menu). A drag still scrolls the screen: the view
// takes it over.
MouseArea {
    id: area

    // What "Копировать" puts on the clipboard.
    required property string copyText

    anchors.fill: parent
    // Qt 6.4's qmllint knows no enum of the Qt namespace, so not this property's type.
    acceptedButtons: Qt.LeftButton | Qt.RightButton // qmllint disable type

    function offer(x: real, y: real) {
        CopyOffer.offer(area.copyText, Qt.point(x, y));
    }

    onClicked: mouse => {
        if (mouse.button === Qt.RightButton)
            offer(mouse.x, mouse.y);
    }
    onPressAndHold: mouse => offer(mouse.x, mouse.y)
}
