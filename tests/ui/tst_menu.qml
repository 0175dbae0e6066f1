import QtQuick
import QtQuick.Controls
import QtTest
import Ekhometron

// The main menu: its labels exactly as written, the 500-wide column, the
// buttons' look and elevation, scrolling over a fixed background with a
// scroll bar that shows there is more below.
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

        function scrollBarOf(menu) {
            const loader = findChild(menu, "scrollBarLoader");
            tryVerify(() => loader.item !== null, 3000, "the scroll bar is made after the first frame");
            return loader.item;
        }

        // Drawn, the handle and its track as Material draws them while the
        // content moves (tst_material_copies holds them to it).
        function barShown(bar) {
            return bar.visible && bar.contentItem.opacity === 1 && bar.background.opacity === 1;
        }

        // While the menu runs past the window, its scroll bar stands at the
        // window's right edge at rest, so that the buttons under the edge are
        // seen to be there: at 560x860 they start at the 7th, on a 1366x768
        // laptop at 150 % (a window of about 910x480) at the 3rd. Where the
        // whole menu fits, there is no bar. `resizedTo`: the window's height
        // changed once the bar was made; `flicked`: the menu scrolled and
        // stopped, and the bar stays past Material's fade.
        function test_scrollBarShowsThatTheMenuGoesOn_data() {
            return [
                { tag: "560x860", width: 560, height: 860, shown: true },
                { tag: "560x860, scrolled and come to rest", width: 560, height: 860, flicked: true, shown: true },
                { tag: "400x860", width: 400, height: 860, shown: true },
                { tag: "laptop at 150 %", width: 910, height: 480, shown: true },
                { tag: "tall enough for every button", width: 560, height: 2000, shown: false },
                { tag: "made tall enough", width: 560, height: 860, resizedTo: 2000, shown: false },
                { tag: "made lower than the menu", width: 560, height: 2000, resizedTo: 860, shown: true },
            ];
        }

        function test_scrollBarShowsThatTheMenuGoesOn(data) {
            const menu = makeMenu(data.width, data.height);
            const scroll = findChild(menu, "scrollView");
            const bar = scrollBarOf(menu);
            if (data.resizedTo) {
                tryVerify(() => barShown(bar) === !data.shown, 1000, "before the window's height changes");
                menu.height = data.resizedTo;
            }
            compare(scroll.contentHeight > scroll.height, data.shown, "the menu runs past the window");
            if (data.flicked) {
                scroll.flick(0, -3000);
                tryVerify(() => scroll.moving);
                tryVerify(() => !scroll.moving, 5000);
                verify(scroll.contentY > 0, "the menu scrolled");
                // Material's own bar fades 2.45 s after the content stops.
                wait(3000);
            }
            if (data.shown) {
                tryVerify(() => barShown(bar), 1000, "the bar stands at rest");
                verify(bar.size < 1, "its handle shorter than its track");
                compare(bar.mapToItem(menu, bar.width, 0).x, menu.width, "at the window's right edge");
                compare(bar.height, menu.height);
            } else {
                // Longer than Material's bar takes to show itself.
                wait(500);
                verify(!bar.visible || (bar.contentItem.opacity === 0 && bar.background.opacity === 0), "no bar");
            }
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
