import QtQuick
import Ekhometron

// The main menu: logo, title, the six calculators and, below the footer, the
// further calculations, so that nothing of the six moves. Its first frame needs
// nothing of Qt Quick Controls; they load right after it, on the type
// loader's thread, with the menu's scroll bar, so that the first calculator
// opens as quickly as the later ones.
ScreenBody {
    id: menu

    objectName: "MenuPage"
    inset: 0
    columnWidth: Theme.menuColumnWidth

    scrollBarAfterFirstFrame: true

    // The buttons by their numbers: the digit keys 1 to 9 press them while the
    // menu is shown. Under a calculator the menu holds no focus, so none of
    // its keys reach it there.
    readonly property list<MenuButton> numbered: [button1, button2, button3, button4, button5, button6, button7,
        button8, button9]

    Keys.onPressed: event => {
        const index = event.key - Qt.Key_1;
        const button = index >= 0 && index < numbered.length ? numbered[index] : null;
        // A digit of the keypad counts too; held with any other modifier, none does.
        if (button && button.enabled && (event.modifiers & ~Qt.KeypadModifier) === Qt.NoModifier) {
            event.accepted = true;
            button.clicked();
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
    MenuButton {
        id: button1

        objectName: "menuButton1"
        text: "1. Эквивалентная площадь \"зарубки\"" + " ".repeat(106)
        onClicked: Router.navigateTo("/ekvivalentarea")
    }
    Gap {
        size: Theme.closeGap
    }
    MenuButton {
        id: button2

        objectName: "menuButton2"
        text: "2. Выбор размеров \"зарубки\"" + " ".repeat(72)
        onClicked: Router.navigateTo("/podborzarubki")
    }
    Gap {
        size: Theme.closeGap
    }
    MenuButton {
        id: button3

        objectName: "menuButton3"
        text: "3. Расчёт эквивалентной площади дефекта, выраженной в децибелах" + " ".repeat(47)
        onClicked: Router.navigateTo("/sdefekta")
    }
    Gap {
        size: Theme.closeGap
    }
    MenuButton {
        id: button4

        objectName: "menuButton4"
        text: "4. Настройка чувствительности, если \"зарубка\" не соответствует НТД" + " ".repeat(37)
        onClicked: Router.navigateTo("/zamenasop1")
    }
    Gap {
        size: Theme.closeGap
    }
    MenuButton {
        id: button5

        objectName: "menuButton5"
        text: "5. Настройка чувствительности по \"зарубке\", если в НТД указана только эквивалентная площадь" + " ".repeat(36)
        onClicked: Router.navigateTo("/zamenasop2")
    }
    Gap {
        size: Theme.closeGap
    }
    MenuButton {
        id: button6

        objectName: "menuButton6"
        text: "6. Корректировка угла ввода ПЭП в зависимости от материала объекта контроля" + " ".repeat(36)
        onClicked: Router.navigateTo("/snellius")
    }
    Gap {
        size: Theme.closeGap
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
        objectName: "extraHeading"
        text: "Дополнительные расчёты"
    }
    Gap {
        size: Theme.closeGap
    }
    // Padded with blanks as the six are, so that they fill the column and
    // their labels start at the same left edge.
    MenuButton {
        id: button7

        objectName: "menuButton7"
        text: "7. Координаты отражателя при контроле наклонным ПЭП" + " ".repeat(60)
        onClicked: Router.navigateTo("/koordinaty")
    }
    Gap {
        size: Theme.closeGap
    }
    MenuButton {
        id: button8

        objectName: "menuButton8"
        text: "8. Настройка чувствительности с учетом глубины залегания отражателя" + " ".repeat(60)
        onClicked: Router.navigateTo("/uchetglubiny")
    }
    Gap {
        size: Theme.closeGap
    }
    MenuButton {
        id: button9

        objectName: "menuButton9"
        text: "9. Длина ближней зоны и угол раскрытия ПЭП" + " ".repeat(60)
        onClicked: Router.navigateTo("/blizhnyayazona")
    }
    Gap {
        size: Theme.closeGap
    }
}
