import QtQuick
import Ekhometron

// The main menu: logo, title, the six calculators and, below the footer, the
// further calculations, so that nothing of the six moves: the two sections of
// the list of screens. Its first frame needs nothing of Qt Quick Controls;
// they load right after it, on the type loader's thread, with the menu's
// scroll bar, so that the first calculator opens as quickly as the later ones.
// The buttons below the fold are made right after that frame too.
ScreenBody {
    id: menu

    objectName: "MenuPage"
    inset: 0
    columnWidth: Theme.menuColumnWidth

    scrollBarAfterFirstFrame: true
    scrollBarShownAtRest: true

    // The further calculations' buttons lie below the fold: they are made
    // right after the first frame, or before it where the window is tall
    // enough to show them.
    property bool furtherMade: false
    readonly property bool furtherInView: extraHeading.y + extraHeading.height + Theme.closeGap
                                          < flickable.contentY + flickable.height
    onAfterFirstFrame: furtherMade = true

    // A digit presses the button of the screen with that key while the menu
    // is shown. Under a calculator the menu holds no focus, so none of its
    // keys reach it there.
    Keys.onPressed: event => {
        const digit = event.key >= Qt.Key_1 && event.key <= Qt.Key_9 ? String(event.key - Qt.Key_0) : "";
        const screen = digit ? Screens.all.find(entry => entry.key === digit) : undefined;
        // A digit of the keypad counts too; held with any other modifier, none does.
        if (screen && (event.modifiers & ~Qt.KeypadModifier) === Qt.NoModifier) {
            event.accepted = true;
            Router.navigateTo(screen.route);
        }
    }

    // A screen of the list of screens, and the gap under its button. Each
    // label is padded with blanks, so that the buttons fill the column and
    // their labels start at the same left edge.
    component Entry: Column {
        id: entry

        required property var modelData

        width: parent ? parent.width : implicitWidth

        MenuButton {
            objectName: "menuButton" + entry.modelData.number
            text: entry.modelData.label
            onClicked: Router.navigateTo(entry.modelData.route)
        }
        Gap {
            size: Theme.closeGap
        }
    }

    Gap {
        size: Theme.closeGap
    }
    Item {
        objectName: "logoBox"
        anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
        anchors.alignWhenCentered: false
        width: Math.min(implicitWidth, parent ? parent.width : implicitWidth)
        implicitWidth: 300
        implicitHeight: 200

        Image {
            objectName: "logo"
            anchors.fill: parent
            source: Theme.logoImage
            // Drawn at its own size, scaled down only when larger than the box.
            fillMode: implicitWidth > width || implicitHeight > height ? Image.PreserveAspectFit : Image.Pad
            Accessible.role: Accessible.Graphic
            Accessible.name: "Логотип Эхометрона"
        }
    }
    Gap {
        size: Theme.closeGap
    }
    Text {
        objectName: "title"
        anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
        anchors.alignWhenCentered: false
        width: Math.min(implicitWidth, parent ? parent.width : implicitWidth)
        text: "Эхометрон "
        font.pixelSize: Theme.titleSize
        font.weight: Font.Bold
        color: Theme.black
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    Gap {}
    Repeater {
        model: Screens.inSection("main")
        delegate: Entry {}
    }
    Gap {}
    Text {
        objectName: "footer"
        anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
        anchors.alignWhenCentered: false
        width: Math.min(implicitWidth, parent ? parent.width : implicitWidth)
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        text: "© 2026 Команда «Эхометрон». Все права защищены."
        font.pixelSize: Theme.footerSize
        color: Theme.black
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    Gap {}
    HeadingText {
        id: extraHeading

        objectName: "extraHeading"
        text: "Дополнительные расчёты"
    }
    Gap {
        size: Theme.closeGap
    }
    Repeater {
        model: menu.furtherMade || menu.furtherInView ? Screens.inSection("further") : []
        delegate: Entry {}
    }
}
