import QtQuick
import QtQuick.Controls
import QtTest
import Ekhometron

// The main menu: its labels exactly as written, the 500-wide column, the
// buttons' look and elevation, scrolling over a fixed background.
Item {
    id: root

    width: 560
    height: 860

    TestCase {
        id: testCase

        name: "MenuPage"
        when: windowShown

        Component {
            id: menuComponent

            MenuPage {}
        }

        function makeMenu(width, height) {
            const menu = createTemporaryObject(menuComponent, root, { width: width, height: height });
            tryVerify(() => menu.visible && menu.width === width);
            waitForItemPolished(findChild(menu, "column"));
            return menu;
        }

        function test_labelsStandAsWritten() {
            const menu = makeMenu(560, 860);
            const expected = [
                ["1. Эквивалентная площадь \"зарубки\"", 106],
                ["2. Выбор размеров \"зарубки\"", 72],
                ["3. Расчёт эквивалентной площади дефекта, выраженной в децибелах", 47],
                ["4. Настройка чувствительности, если \"зарубка\" не соответствует НТД", 37],
                ["5. Настройка чувствительности по \"зарубке\", если в НТД указана только эквивалентная площадь", 36],
                ["6. Корректировка угла ввода ПЭП в зависимости от материала объекта контроля", 36],
            ];
            for (let i = 0; i < expected.length; ++i) {
                const button = findChild(menu, "menuButton" + (i + 1));
                const label = expected[i][0];
                const blanks = expected[i][1];
                verify(button.text.startsWith(label), button.text);
                compare(button.text.length, label.length + blanks, "trailing blanks of button " + (i + 1));
                compare(button.text.replace(/ +$/, ""), label);
                compare(button.font.capitalization, Font.MixedCase, "no capitals added");
                compare(button.contentItem.color, Theme.blue);
                compare(button.background.color, Theme.lightBlue);
                compare(button.background.radius, 25);
                compare(button.leftPadding, 25);
                compare(button.topPadding, 25);
                compare(button.Accessible.name, button.text);
            }
            const title = findChild(menu, "title");
            compare(title.text, "Эхометрон ");
            compare(title.font.pixelSize, 30);
            compare(title.font.bold, true);
            compare(title.Accessible.name, "Эхометрон ");
            compare(findChild(menu, "footer").font.pixelSize, 15);
        }

        // Below the footer, so that nothing of the six moves: a gap of 20,
        // the heading, a gap of 10, then the further buttons in the six's
        // style with a gap of 10 after each, their labels at the six's left
        // edge.
        function test_furtherCalculationsBelowTheFooter_data() {
            return [
                { tag: "560 wide", width: 560 },
                { tag: "400 wide", width: 400 },
            ];
        }

        function test_furtherCalculationsBelowTheFooter(data) {
            const menu = makeMenu(data.width, 860);
            const column = findChild(menu, "column");
            const top = name => findChild(menu, name).mapToItem(column, 0, 0).y;
            const bottom = name => top(name) + findChild(menu, name).height;
            const heading = findChild(menu, "extraHeading");
            compare(heading.text, "Дополнительные расчёты");
            compare(heading.font.pixelSize, Theme.headingSize);
            compare(heading.font.bold, true);
            compare(heading.Accessible.name, heading.text);
            compare(top("extraHeading"), bottom("footer") + 20);
            compare(top("menuButton7"), bottom("extraHeading") + 10);

            const labels = [
                "7. Координаты отражателя при контроле наклонным ПЭП",
                "8. Настройка чувствительности с учетом глубины залегания отражателя",
                "9. Длина ближней зоны и угол раскрытия ПЭП",
                "10. Коэффициент затухания по донным сигналам",
                "11. Поправка на переход от настроечного образца к изделию",
                "12. Настройка чувствительности по донному сигналу (АРД)",
                "13. Координаты отражателя при контроле трубы поперёк оси",
            ];
            const further = Screens.inSection("further");
            compare(further.length, labels.length);
            const first = findChild(menu, "menuButton1");
            const leftEdge = first.contentItem.mapToItem(column, 0, 0).x;
            for (let i = 0; i < labels.length; ++i) {
                const name = "menuButton" + further[i].number;
                const button = findChild(menu, name);
                compare(button.text.replace(/ +$/, ""), labels[i]);
                compare(button.Accessible.name, button.text);
                compare(button.contentItem.color, Theme.blue);
                compare(button.background.color, Theme.lightBlue);
                compare(button.background.radius, first.background.radius);
                compare(button.leftPadding, first.leftPadding);
                compare(button.contentItem.font, first.contentItem.font);
                compare(button.elevation, 5);
                compare(button.width, first.width, name + " fills the column as the six do");
                compare(button.contentItem.mapToItem(column, 0, 0).x, leftEdge, name + "'s label at the six's edge");
                if (i > 0)
                    compare(top(name), bottom("menuButton" + further[i - 1].number) + 10);
            }
            compare(column.height, bottom("menuButton" + further[further.length - 1].number) + 10,
                    "a gap of 10 ends the menu");
        }

        function test_columnIs500WideOrTheWindowsWidth_data() {
            return [
                { tag: "wide window", width: 800, height: 860, column: 500 },
                { tag: "narrow window", width: 380, height: 2400, column: 380 },
                // The column keeps clear of the scroll bar on both sides.
                { tag: "narrow window that scrolls", width: 380, height: 860, column: 380 - 2 * Theme.scrollBarWidth },
            ];
        }

        function test_columnIs500WideOrTheWindowsWidth(data) {
            const menu = makeMenu(data.width, data.height);
            const column = findChild(menu, "column");
            compare(column.width, data.column);
            compare(column.mapToItem(menu, 0, 0).x, (data.width - data.column) / 2, "centred");
            for (let i = 1; i <= 6; ++i) {
                const button = findChild(menu, "menuButton" + i);
                verify(button.width <= data.column, "button " + i + " stays within the column");
            }
            // The long labels fill the column.
            compare(findChild(menu, "menuButton1").width, data.column);
            const logoBox = findChild(menu, "logoBox");
            compare(logoBox.height, 200);
            compare(logoBox.width, Math.min(300, data.column));
        }

        Component {
            id: materialButton

            Button {
                text: "Рассчитать"
            }
        }

        // The menu's buttons are drawn before Qt Quick Controls load, in the
        // font the Material style gives its buttons.
        function test_labelsInMaterialsButtonFont() {
            const menu = makeMenu(560, 860);
            const reference = createTemporaryObject(materialButton, root).font;
            for (let i = 1; i <= 6; ++i) {
                const font = findChild(menu, "menuButton" + i).contentItem.font;
                compare(font.family, reference.family);
                compare(font.pixelSize, reference.pixelSize);
                compare(font.weight, reference.weight);
                compare(font.capitalization, Font.MixedCase);
            }
        }

        function test_pressRaisesTheElevation() {
            const menu = makeMenu(560, 860);
            const button = findChild(menu, "menuButton2");
            compare(button.elevation, 5);
            mousePress(button);
            tryCompare(button, "elevation", 10, 1000);
            // Released off the button, so the press opens nothing.
            mouseMove(button, -20, -20);
            mouseRelease(button, -20, -20);
            tryCompare(button, "elevation", 5, 1000);
        }

        function test_contentScrollsOverAFixedBackground() {
            const menu = makeMenu(560, 400);
            const scroll = findChild(menu, "scrollView");
            verify(scroll.contentHeight > scroll.height, "the menu is taller than the window");
            const backgroundY = menu.background.mapToItem(menu, 0, 0).y;
            scroll.flick(0, -3000);
            tryVerify(() => !scroll.moving);
            verify(scroll.contentY > 0, "the column scrolled");
            compare(menu.background.mapToItem(menu, 0, 0).y, backgroundY, "the background stays in place");
        }
    }
}
