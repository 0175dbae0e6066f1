import QtQuick
import QtQuick.Controls

// The menu as stock Qt Quick Controls would make it: ApplicationWindow,
// StackView and Material Buttons in place of the program's Window, PageStack
// and MenuButton, with the same pictures, texts, sizes and colours. Only for
// the start-up benchmark, which sets its first paint beside the program's.
ApplicationWindow {
    id: window

    title: "Эхометрон"
    width: 560
    height: 860
    visible: true

    StackView {
        anchors.fill: parent
        initialItem: Page {
            padding: 0
            background: Image {
                source: "qrc:/assets/images/fon.jpeg"
                fillMode: Image.PreserveAspectCrop
                clip: true
            }

            Flickable {
                id: flickable

                anchors.fill: parent
                contentWidth: width
                contentHeight: column.height
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}

                Column {
                    id: column

                    width: Math.min(500, flickable.width)
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 10

                    Item {
                        width: 1
                        height: 10
                    }
                    Image {
                        anchors.horizontalCenter: parent.horizontalCenter
                        source: "qrc:/assets/images/logo.png"
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: "Эхометрон "
                        font.pixelSize: 30
                        font.weight: Font.Bold
                    }
                    Repeater {
                        model: ["1. Эквивалентная площадь \"зарубки\"", "2. Выбор размеров \"зарубки\"",
                            "3. Расчёт эквивалентной площади дефекта, выраженной в децибелах",
                            "4. Настройка чувствительности, если \"зарубка\" не соответствует НТД",
                            "5. Настройка чувствительности по \"зарубке\", если в НТД указана только эквивалентная площадь",
                            "6. Корректировка угла ввода ПЭП в зависимости от материала объекта контроля"]

                        Button {
                            id: button

                            required property string modelData

                            width: column.width
                            padding: 25
                            text: modelData
                            font.capitalization: Font.MixedCase
                            // Material's own face is a layer effect, which the
                            // software scene graph does not draw.
                            background: Rectangle {
                                radius: 25
                                color: "#E9F7FD"
                            }
                            contentItem: Text {
                                text: button.text
                                font: button.font
                                color: "#0562CC"
                                wrapMode: Text.Wrap
                            }
                        }
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: "© 2026 Команда «Эхометрон». Все права защищены."
                        font.pixelSize: 15
                    }
                }
            }
        }
    }
}
