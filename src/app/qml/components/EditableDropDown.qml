pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material as M
import Ekhometron

// An outlined text field with a label and a list of entries under it. A tap
// opens the list; choosing an entry puts its text into the field and reports
// its index. Typing keeps the list whole and highlights the first entry that
// holds the typed text. When the field loses the focus, or takes Return, its
// text is settled: a text equal to an entry's (a comma read as a point)
// chooses that entry, any other reports no choice (-1), so the field never
// shows one entry while the screen holds another. Down and Up open the list
// and move its highlight; Return or Space chooses the highlighted entry,
// Escape closes the list and keeps the choice.
Item {
    id: dropDown

    required property string label
    // The calculator's field whose text this is, by the name of the state's
    // table of fields: the screen sends the operator here when a calculation
    // stops for want of a choice.
    property string name
    // The last calculation stopped here, no entry being chosen: the outline
    // says so in Material's red until the text changes.
    readonly property bool error: field.FieldInput.unreadable
    property var entries: []
    property alias text: field.text
    // The entry the keyboard would choose, -1 for none.
    property int highlightedIndex: -1
    readonly property alias field: field

    // The highlight was moved with Down or Up, not by typing: Return takes it.
    property bool highlightMoved: false

    signal reported(int index)

    implicitWidth: 200

    // A screen reader meets a combo box: its name and the field. The entries
    // are those of the open list, where they stand on the screen, and only
    // while it is open, as with Qt Quick Controls' own ComboBox.
    Accessible.role: Accessible.ComboBox
    Accessible.name: label
    Accessible.onPressAction: list.visible ? list.close() : open()
    implicitHeight: Theme.fieldHeight
    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
    anchors.alignWhenCentered: false
    width: Math.min(implicitWidth, parent ? parent.width : implicitWidth)

    function open() {
        highlightedIndex = indexOfText();
        highlightMoved = false;
        placeList();
        list.open();
    }

    function choose(index) {
        if (index >= 0)
            field.text = entries[index];
        highlightedIndex = index;
        list.close();
        reported(index);
    }

    // The entry whose label the field's text is, -1 for none.
    function indexOfText(): int {
        return entries.indexOf(field.text.trim().replace(",", "."));
    }

    // What the field holds becomes the choice, or no choice.
    function settle() {
        choose(indexOfText());
    }

    // Below the field where the list fits in the window, else above it, else
    // on the roomier side, as tall as the room there, scrolling.
    function placeList() {
        const wanted = list.contentItem.implicitHeight + list.topPadding + list.bottomPadding;
        const windowHeight = dropDown.Window.height;
        const top = dropDown.mapToItem(null, 0, 0).y;
        const below = windowHeight - top - dropDown.height;
        const above = top;
        if (wanted <= below || below >= above) {
            list.height = Math.min(wanted, below);
            list.y = dropDown.height;
        } else {
            list.height = Math.min(wanted, above);
            list.y = -list.height;
        }
    }

    function firstHolding(text) {
        const wanted = text.trim();
        if (wanted.length === 0)
            return -1;
        for (let i = 0; i < entries.length; ++i) {
            if (String(entries[i]).indexOf(wanted) >= 0)
                return i;
        }
        return -1;
    }

    // Down or Up: a closed list opens with the chosen entry highlighted, or
    // the first; an open one moves its highlight.
    function moveHighlight(by) {
        if (!list.visible) {
            open();
            highlightedIndex = Math.max(0, highlightedIndex);
        } else {
            const last = entries.length - 1;
            highlightedIndex = highlightedIndex < 0 ? (by > 0 ? 0 : last) : Math.max(0, Math.min(last, highlightedIndex + by));
        }
        highlightMoved = true;
    }

    TextField {
        id: field

        objectName: "dropDownField"
        FieldInput.name: dropDown.name
        anchors.fill: parent
        topPadding: 0
        bottomPadding: 0
        leftPadding: 12
        rightPadding: 36
        verticalAlignment: TextInput.AlignVCenter
        selectByMouse: true
        // The step is a number: the same numeric keyboard as the other fields.
        // Qt 6.4's qmllint knows no enum of the Qt namespace, so not this property's type.
        inputMethodHints: Qt.ImhFormattedNumbersOnly | Qt.ImhNoPredictiveText // qmllint disable type

        Accessible.role: Accessible.EditableText
        Accessible.name: dropDown.label

        readonly property bool labelFloats: activeFocus || text.length > 0

        background: Canvas {
            // The label sits in a gap of the top border while it floats.
            readonly property real gapStart: floatingLabel.x - 4
            readonly property real gapEnd: floatingLabel.x + floatingLabel.width + 4
            readonly property bool gap: field.labelFloats
            readonly property color outline: dropDown.error ? field.M.Material.color(M.Material.Red) : Theme.black

            implicitWidth: dropDown.implicitWidth
            implicitHeight: Theme.fieldHeight
            onGapChanged: requestPaint()
            onOutlineChanged: requestPaint()
            onGapEndChanged: requestPaint()
            onWidthChanged: requestPaint()
            onHeightChanged: requestPaint()

            onPaint: {
                const ctx = getContext("2d");
                const r = Theme.fieldRadius;
                const w = width - 1;
                const h = height - 1;
                ctx.reset();
                ctx.lineWidth = 1;
                ctx.strokeStyle = outline;
                ctx.beginPath();
                ctx.moveTo(0.5 + (gap ? gapStart : r), 0.5);
                ctx.lineTo(0.5 + r, 0.5);
                ctx.arcTo(0.5, 0.5, 0.5, 0.5 + r, r);
                ctx.lineTo(0.5, 0.5 + h - r);
                ctx.arcTo(0.5, 0.5 + h, 0.5 + r, 0.5 + h, r);
                ctx.lineTo(0.5 + w - r, 0.5 + h);
                ctx.arcTo(0.5 + w, 0.5 + h, 0.5 + w, 0.5 + h - r, r);
                ctx.lineTo(0.5 + w, 0.5 + r);
                ctx.arcTo(0.5 + w, 0.5, 0.5 + w - r, 0.5, r);
                ctx.lineTo(0.5 + (gap ? gapEnd : r), 0.5);
                ctx.stroke();
            }
        }

        Text {
            id: floatingLabel

            objectName: "dropDownLabel"
            x: field.leftPadding
            y: field.labelFloats ? -height / 2 : (field.height - height) / 2
            text: dropDown.label
            font.pixelSize: field.labelFloats ? 12 : Theme.textSize
            color: field.activeFocus ? field.M.Material.accentColor : field.M.Material.hintTextColor
            Accessible.ignored: true
        }

        // The arrow opens and closes the list as the field itself does.
        Canvas {
            id: arrow

            objectName: "dropDownArrow"
            width: 10
            height: 5
            anchors.right: parent.right
            anchors.rightMargin: 13
            anchors.verticalCenter: parent.verticalCenter
            rotation: list.visible ? 180 : 0
            onPaint: {
                const ctx = getContext("2d");
                ctx.reset();
                ctx.fillStyle = field.M.Material.foreground;
                ctx.beginPath();
                ctx.moveTo(0, 0);
                ctx.lineTo(width, 0);
                ctx.lineTo(width / 2, height);
                ctx.closePath();
                ctx.fill();
            }
        }
        MouseArea {
            width: 36
            height: parent.height
            anchors.right: parent.right
            onClicked: {
                field.forceActiveFocus();
                if (list.visible)
                    list.close();
                else
                    dropDown.open();
            }
        }

        onPressed: event => {
            if (event.button === Qt.RightButton) {
                contextMenu.popup();
            } else if (list.visible) {
                list.close();
            } else {
                dropDown.open();
            }
        }
        onPressAndHold: contextMenu.popup()
        // Tab, or a tap elsewhere, takes the focus away: the list goes too,
        // and what the field holds is the choice.
        onActiveFocusChanged: {
            if (!activeFocus) {
                list.close();
                dropDown.settle();
            }
        }
        onTextChanged: FieldInput.unreadable = false
        onTextEdited: {
            if (!list.visible)
                dropDown.open();
            dropDown.highlightedIndex = dropDown.firstHolding(text);
            dropDown.highlightMoved = false;
        }

        Keys.onDownPressed: dropDown.moveHighlight(1)
        Keys.onUpPressed: dropDown.moveHighlight(-1)
        Keys.onReturnPressed: returnPressed()
        Keys.onEnterPressed: returnPressed()
        function returnPressed() {
            if (list.visible && dropDown.highlightMoved && dropDown.highlightedIndex >= 0)
                dropDown.choose(dropDown.highlightedIndex);
            else
                dropDown.settle();
        }
        // Space presses the highlighted entry of the open list, as it does a
        // button; anywhere else it is a blank typed into the field.
        Keys.onSpacePressed: event => {
            if (list.visible && dropDown.highlightedIndex >= 0)
                dropDown.choose(dropDown.highlightedIndex);
            else
                event.accepted = false;
        }
        // Escape closes the open list, the choice kept; with the list closed
        // it leaves the field for the screen (a second one leaves the screen).
        Keys.onShortcutOverride: event => event.accepted = event.key === Qt.Key_Escape
        Keys.onEscapePressed: {
            if (list.visible)
                list.close();
            else
                field.focus = false;
        }
        // The Menu key and Shift+F10: the field's own menu, under the field.
        Keys.onPressed: event => {
            if (event.key === Qt.Key_Menu || (event.key === Qt.Key_F10 && (event.modifiers & Qt.ShiftModifier))) {
                event.accepted = true;
                list.close();
                contextMenu.popup(field, 0, field.height);
            }
        }

        FieldContextMenu {
            id: contextMenu

            objectName: "contextMenu"
            field: field
        }
    }

    Popup {
        id: list

        objectName: "dropDownList"
        y: dropDown.height
        width: dropDown.width
        padding: 0
        topPadding: 8
        bottomPadding: 8
        // Escape is the field's (it closes the list); a popup that took it
        // would hold back every shortcut of the window while the list is open.
        closePolicy: Popup.CloseOnPressOutsideParent
        // Never past the window's edge.
        margins: 0

        // Material's popup face, its shadow drawn as every scene graph can.
        background: RoundedBox {
            radius: 2
            color: list.M.Material.dialogColor

            ElevationShadow {
                anchors.fill: parent
                z: -1
                radius: 2
                elevation: list.M.Material.elevation
            }
        }

        contentItem: ListView {
            objectName: "dropDownEntries"
            implicitHeight: contentHeight
            model: dropDown.entries
            // Where the window is too short for the whole list, it scrolls.
            interactive: height < contentHeight
            clip: true
            currentIndex: dropDown.highlightedIndex
            onCurrentIndexChanged: {
                if (currentIndex >= 0)
                    positionViewAtIndex(currentIndex, ListView.Contain);
            }

            delegate: ItemDelegate {
                required property int index
                required property string modelData

                objectName: "dropDownEntry" + index
                width: ListView.view.width
                text: modelData
                highlighted: index === dropDown.highlightedIndex
                font.capitalization: Font.MixedCase
                // A tap on an entry leaves the focus, and so the list, where it is.
                // Qt 6.4's qmllint knows no enum of the Qt namespace, so not this property's type.
                focusPolicy: Qt.NoFocus // qmllint disable type
                Accessible.name: modelData
                Accessible.onPressAction: dropDown.choose(index)
                onClicked: dropDown.choose(index)
            }
        }
    }
}
