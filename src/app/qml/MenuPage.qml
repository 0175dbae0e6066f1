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
        objectName: "menuButton1"
        key: "1"
        text: "1. Эквивалентная площадь \"зарубки\"" + " ".repeat(106)
        location: "/ekvivalentarea"
    }
    Gap {
        size: Theme.closeGap
    }
    MenuButton {
        objectName: "menuButton2"
        key: "2"
        text: "2. Выбор размеров \"зарубки\"" + " ".repeat(72)
        location: "/podborzarubki"
    }
    Gap {
        size: Theme.closeGap
    }
    MenuButton {
        objectName: "menuButton3"
        key: "3"
        text: "3. Расчёт эквивалентной площади дефекта, выраженной в децибелах" + " ".repeat(47)
        location: "/sdefekta"
    }
    Gap {
        size: Theme.closeGap
    }
    MenuButton {
        objectName: "menuButton4"
        key: "4"
        text: "4. Настройка чувствительности, если \"зарубка\" не соответствует НТД" + " ".repeat(37)
        location: "/zamenasop1"
    }
    Gap {
        size: Theme.closeGap
    }
    MenuButton {
        objectName: "menuButton5"
        key: "5"
        text: "5. Настройка чувствительности по \"зарубке\", если в НТД указана только эквивалентная площадь" + " ".repeat(36)
        location: "/zamenasop2"
    }
    Gap {
        size: Theme.closeGap
    }
    MenuButton {
        objectName: "menuButton6"
        key: "6"
        text: "6. Корректировка угла ввода ПЭП в зависимости от материала объекта контроля" + " ".repeat(36)
        location: "/snellius"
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
        objectName: "menuButton7"
        key: "7"
        text: "7. Координаты отражателя при контроле наклонным ПЭП" + " ".repeat(60)
        location: "/koordinaty"
    }
    Gap {
        size: Theme.closeGap
    }
    MenuButton {
        objectName: "menuButton8"
        key: "8"
        text: "8. Настройка чувствительности с учетом глубины залегания отражателя" + " ".repeat(60)
        location: "/uchetglubiny"
    }
    Gap {
        size: Theme.closeGap
    }
    MenuButton {
        objectName: "menuButton9"
        key: "9"
        text: "9. Длина ближней зоны и угол раскрытия ПЭП" + " ".repeat(60)
        location: "/blizhnyayazona"
    }
    Gap {
        size: Theme.closeGap
    }
}
