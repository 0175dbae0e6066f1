import QtQuick

// Over a result: a right click, or a press held on a touch screen, offers to
// copy the result's text or the whole calculation (the screen's frame shows
// the menu).
Item {
    id: area

    // What "Копировать" puts on the clipboard.
    required property string copyText

    anchors.fill: parent

    function offer(point) {
        for (let p = area.parent; p; p = p.parent) {
            if (p.offerCopy) {
                p.offerCopy(area.copyText, area, point);
                return;
            }
        }
    }

    // (qmllint 6.4 knows neither the buttons' type nor the point's.)
    TapHandler {
        acceptedButtons: Qt.RightButton // qmllint disable
        onTapped: area.offer(point.position) // qmllint disable
    }
    TapHandler {
        acceptedButtons: Qt.LeftButton // qmllint disable
        onLongPressed: area.offer(point.position) // qmllint disable
    }
}
