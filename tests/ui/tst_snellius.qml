import QtQuick
import QtTest
import Ekhometron
import Ekhometron.Testing

// The Snell's-law screen driven through its real fields and button, and the
// reference table of sound velocities under it.
Item {
    id: root

    width: 560
    height: 1900

    ScreenTestCase {
        id: testCase

        pageComponent: screen
        name: "SnelliusPage"

        Component {
            id: screen

            SnelliusPage {
                width: root.width
                height: root.height
            }
        }

        // As wide as the test makes it.
        Component {
            id: sizedScreen

            SnelliusPage {}
        }

        Component {
            id: appComponent

            MyApp {
                width: root.width
                height: root.height
            }
        }

        function shown(page) {
            return {
                substitution: item(page, "substitutionText").text,
                result: item(page, "alpha2Result").text
            };
        }

        function test_freshScreen() {
            const page = makePage();
            compare(shown(page), {
                substitution: "= arcsin(0.0 * sin( 0.0 ) / 0.0) = ",
                result: " 0.0 °  "
            });
        }

        function test_calculate_data() {
            return [
                { tag: "worked example", alpha1: "45", v1: "3230", v2: "3130",
                  substitution: "= arcsin(3130.0 * sin( 45.0 ) / 3230.0) = ", result: " 43.25 °  " },
                { tag: "beyond the critical angle", alpha1: "80", v1: "3130", v2: "3230",
                  substitution: "= arcsin(3230.0 * sin( 80.0 ) / 3130.0) = ", result: " NaN °  " },
                { tag: "a comma in a velocity", alpha1: "45", v1: "3230,5", v2: "3130",
                  substitution: "= arcsin(3130.0 * sin( 45.0 ) / 3230.5) = ", result: " 43.24 °  " },
            ];
        }

        function test_calculate(data) {
            const page = makePage();
            typeInto(page, "alpha1Field", data.alpha1);
            typeInto(page, "v1Field", data.v1);
            typeInto(page, "v2Field", data.v2);
            mouseClick(item(page, "calculateButton"));
            compare(shown(page), { substitution: data.substitution, result: data.result });
        }

        function test_anEmptiedAngleChangesNothing() {
            const page = makePage();
            typeInto(page, "alpha1Field", "45");
            typeInto(page, "v1Field", "3230");
            typeInto(page, "v2Field", "3130");
            mouseClick(item(page, "calculateButton"));
            typeInto(page, "alpha1Field", "");
            typeInto(page, "v1Field", "5920");
            typeInto(page, "v2Field", "3230");
            // Return in a field presses "Рассчитать" too; the angle takes the focus.
            keyClick(Qt.Key_Return);
            compare(shown(page), {
                substitution: "= arcsin(3130.0 * sin( 45.0 ) / 3230.0) = ",
                result: " 43.25 °  "
            });
            compare(item(page, "alpha2Result").Accessible.name, " 43.25 °  ", "the result is read out as shown");
            verify(item(page, "alpha1Field").activeFocus);
        }

        function test_aNewVisitStartsFresh() {
            const app = createTemporaryObject(appComponent, root);
            const settle = () => {
                tryVerify(() => !stackOf(app).busy && stackOf(app).currentItem.visible, 5000);
                waitForItemPolished(findChild(stackOf(app).currentItem, "column"));
            };
            settle();
            verify(app.router.navigateTo("/snellius"));
            settle();
            let page = stackOf(app).currentItem;
            typeInto(page, "alpha1Field", "45");
            typeInto(page, "v1Field", "3230");
            typeInto(page, "v2Field", "3130");
            mouseClick(item(page, "calculateButton"));
            compare(item(page, "alpha2Result").text, " 43.25 °  ");
            mouseClick(item(page, "backButton"));
            settle();
            verify(app.router.navigateTo("/snellius"));
            settle();
            page = stackOf(app).currentItem;
            compare(shown(page), {
                substitution: "= arcsin(0.0 * sin( 0.0 ) / 0.0) = ",
                result: " 0.0 °  "
            });
            for (const name of ["alpha1Field", "v1Field", "v2Field"])
                compare(item(page, name).text, "", name + " is empty again");
        }

        function test_theTextsStandAsWritten() {
            const page = makePage();
            const texts = {
                lawText: "Расчет угла ввода ПЭП производится по закону Снеллиуса ",
                waveTypeText: "При определении угла ввода ПЭП типы волн (продольная, поперечная) в материалах № 1 и № 2 должны совпадать.",
                alpha1Instruction: "Введите угол ввода ПЭП в материале № 1 в градусах от 0 до 90.",
                v1Instruction: "Введите скорость ультразвуковой волны в материале № 1 в м/с",
                v2Instruction: "Введите скорость ультразвуковой волны в материале № 2 в м/с",
                resultHeading: "Результат:",
                alpha2Caption: "Угол ввода ПЭП в материале № 2 составит:",
                formulaText: "α₂ = arcsin(v₂ * sin α₁ / v₁) =",
                calculateButton: "Рассчитать",
                backButton: "Назад в меню",
                tableTitle: "Таблица \"Скорости распространения ультразвуковых волн в материалах\""
            };
            for (const name in texts) {
                compare(item(page, name).text, texts[name], name);
                compare(item(page, name).Accessible.name, texts[name], name + " is read out");
            }
            compare(item(page, "alpha1Field").Accessible.name, texts.alpha1Instruction);
            compare(item(page, "v1Field").Accessible.name, texts.v1Instruction);
            compare(item(page, "v2Field").Accessible.name, texts.v2Instruction);
        }

        function test_narrowInset() {
            const page = makePage();
            const column = item(page, "column");
            compare(column.width, page.width - 2);
            compare(item(page, "backButton").mapToItem(page, 0, 0).y, 1 + 10, "the inset and the first gap");
        }

        function test_tabMovesThroughTheFieldsInReadingOrder() {
            const page = makePage();
            mouseClick(item(page, "alpha1Field"));
            keyClick(Qt.Key_Tab);
            verify(item(page, "v1Field").activeFocus);
            keyClick(Qt.Key_Tab);
            verify(item(page, "v2Field").activeFocus);
            keyClick(Qt.Key_Tab);
            verify(item(page, "calculateButton").activeFocus);
        }

        readonly property var velocityRows: [
            ["Алюминий", "6360", "3130"],
            ["Бериллий", "12800", "8600"],
            ["Бронза", "3500...3800", "2300...2500"],
            ["Вольфрам", "5320", "2770"],
            ["Дюралюмин", "6200...6400", "3000...3200"],
            ["Железо", "5920", "3230"],
            ["Латунь", "4300...4700", "3100...3500"],
            ["Магний", "5740", "3100"],
            ["Медь", "4720", "2400"],
            ["Никель", "5700", "3000"],
            ["Олово", "3320", "1650"],
            ["Ртуть", "1450", "-"],
            ["Свинец", "2160", "870"],
            ["Серебро", "3650", "1650"],
            ["Сталь углеродистая", "5900...5940", "3220...3250"],
            ["Сталь аустенитная", "5770...6140", "3200...3310"],
            ["Титановые сплавы", "6050...6300", "3100...3300"],
        ]

        function test_velocityTableCells() {
            const page = makePage();
            const table = item(page, "velocityTable");
            for (let r = 0; r < velocityRows.length; ++r) {
                for (let c = 0; c < 3; ++c) {
                    const cell = item(table, "cell" + r + "_" + c);
                    compare(cell.text, velocityRows[r][c], "row " + (r + 1) + ", column " + (c + 1));
                    compare(cell.font.italic, false);
                    compare(cell.mapToItem(table, 0, 0).x, item(table, "cell0_" + c).mapToItem(table, 0, 0).x,
                            "a column's cells start at one left edge");
                }
            }
            compare(findChild(table, "cell" + velocityRows.length + "_0"), null, "no row after the last");
            compare(findChild(table, "cell0_3"), null, "no fourth column");
        }

        function test_velocityTableHeaders() {
            const page = makePage();
            const table = item(page, "velocityTable");
            const headers = [
                ["Материал"],
                ["Скорость", "продольной", "волны, м/с"],
                ["Скорость", "поперечной", "волны, м/с"]
            ];
            for (let c = 0; c < headers.length; ++c) {
                const header = item(table, "header" + c);
                for (let l = 0; l < headers[c].length; ++l) {
                    const line = item(table, "header" + c + "_" + l);
                    compare(line.text, headers[c][l]);
                    compare(line.font.italic, true);
                    compare(line.font.pixelSize, 15);
                    compare(line.height, header.height / headers[c].length, "the lines share the row");
                }
                compare(findChild(table, "header" + c + "_" + headers[c].length), null);
            }
            compare(table.radius, 20);
            compare(table.borderWidth, 1);
            compare(table.borderColor, Theme.black);
        }

        // The screen in a window of that width.
        function pageOfWidth(width) {
            const page = createTemporaryObject(sizedScreen, root, { width: width, height: 1000 });
            tryVerify(() => page.visible && page.width > 0);
            waitForItemPolished(item(page, "column"));
            return page;
        }

        // A finger drags the table sideways by `distance` (to the left when
        // negative), and lets go.
        function swipe(table, distance) {
            const view = item(table, "tableView");
            const y = table.tableHeight / 2;
            const from = distance < 0 ? table.width - 10 : 10;
            const touch = touchEvent(view);
            touch.press(0, view, from, y).commit();
            // A frame apart, as a finger moves: Flickable follows a drag in time.
            for (let step = 1; step <= 10; ++step) {
                wait(16);
                touch.move(0, view, from + distance * step / 10, y).commit();
            }
            touch.release(0, view, from + distance, y).commit();
            tryVerify(() => !view.moving, 5000, "the table comes to rest");
        }

        // Where the speeds are wider than the room beside the materials, the
        // materials stand in place while the speeds scroll under them, the
        // scroll bar under the speeds shows at rest, and every text can be
        // read whole: at 320 the longest names take two lines of their row.
        function test_velocityTableKeepsTheMaterialColumn_data() {
            return [
                { tag: "560", width: 560, scrolls: false, twoLines: [] },
                { tag: "400", width: 400, scrolls: true, twoLines: [] },
                { tag: "320", width: 320, scrolls: true, twoLines: ["Сталь углеродистая", "Сталь аустенитная", "Титановые сплавы"] }
            ];
        }

        function test_velocityTableKeepsTheMaterialColumn(data) {
            const page = pageOfWidth(data.width);
            const table = item(page, "velocityTable");
            const view = item(table, "tableView");
            const bar = item(table, "tableScrollBar");
            reveal(page, table);
            const at = drawn => drawn.mapToItem(table, 0, 0).x;
            const materials = [item(table, "header0")];
            for (let r = 0; r < velocityRows.length; ++r)
                materials.push(item(table, "cell" + r + "_0"));
            const speeds = c => {
                const texts = [0, 1, 2].map(l => item(table, "header" + c + "_" + l));
                for (let r = 0; r < velocityRows.length; ++r)
                    texts.push(item(table, "cell" + r + "_" + c));
                return texts;
            };
            // The line between the materials and the speeds.
            const divider = at(item(table, "header1")) - table.columnSpacing / 2;
            const whole = (text, from, to) => at(text) >= from && at(text) + text.contentWidth <= to
                && text.contentHeight <= text.height;

            for (const cell of materials.slice(1)) {
                verify(whole(cell, 0, divider), cell.text + " is whole beside the speeds");
                compare(cell.lineCount, data.twoLines.includes(cell.text) ? 2 : 1, cell.text);
                compare(cell.height, table.dataRowHeight, cell.text + " keeps the row's height");
            }
            for (const text of speeds(1))
                verify(whole(text, divider, table.width), text.text + " is whole at first");
            compare(bar.visible, data.scrolls, "a scroll bar while the table is cut");
            if (!data.scrolls) {
                for (const text of speeds(2))
                    verify(whole(text, divider, table.width), text.text + " is in view");
                compare(table.height, table.tableHeight, "no room taken for a scroll bar");
                return;
            }
            verify(!whole(item(table, "header2_1"), divider, table.width), "the last speeds are beyond the table at first");
            tryCompare(bar.contentItem, "opacity", 1, 2000, "the scroll bar shows at rest");

            const materialsAt = materials.map(at);
            const firstSpeedAt = at(item(table, "cell0_1"));
            swipe(table, -(table.width - 20));
            swipe(table, -(table.width - 20));
            fuzzyCompare(view.contentX, view.contentWidth - view.width, 1, "the speeds scrolled to their end");
            compare(materials.map(at), materialsAt, "the materials stand in place");
            verify(at(item(table, "cell0_1")) < firstSpeedAt - 100, "the speeds moved");
            for (const text of speeds(2))
                verify(whole(text, divider, table.width), text.text + " is whole at the end");
            tryCompare(bar.contentItem, "opacity", 1, 2000, "the scroll bar still shows at rest");
            verify(at(bar) >= divider, "the scroll bar runs under the speeds");
            verify(at(bar) + bar.width <= table.width);

            // Nothing of the speeds that went under the materials shows
            // between a material's name and the line after it.
            const image = grabImage(page);
            const origin = table.mapToItem(page, 0, 0);
            for (const cell of materials.slice(1)) {
                const middle = cell.mapToItem(table, 0, cell.height / 2).y;
                for (let x = Math.ceil(at(cell) + cell.contentWidth) + 2; x < divider - 2; ++x) {
                    for (const y of [middle - 4, middle, middle + 4]) {
                        const c = image.pixel(Math.round(origin.x + x), Math.round(origin.y + y));
                        verify(c.r > 0.5 || c.g > 0.5 || c.b > 0.5, "clear beside " + cell.text + " at " + x);
                    }
                }
            }

            swipe(table, table.width - 20);
            swipe(table, table.width - 20);
            compare(view.contentX, 0, "and back");
            compare(materials.map(at), materialsAt);
            compare(at(item(table, "cell0_1")), firstSpeedAt);
        }

        // A screen reader reads one table of seventeen rows under its title,
        // each header as its lines read in turn, and finds every cell where
        // it is drawn, the table scrolled sideways or not: a cell wholly
        // under the materials, or beyond the table's edge, is hidden.
        function test_velocityTableReadsAsATable_data() {
            // Each cell: row, column, whether any of it is in view, and
            // whether it is what is drawn at its middle.
            return [
                { tag: "400 at first", width: 400, end: false,
                  cells: [[0, 0, true, true], [0, 1, true, true], [0, 2, true, false], [11, 2, true, false], [16, 1, true, true]] },
                { tag: "400 at the end", width: 400, end: true,
                  cells: [[0, 0, true, true], [0, 2, true, true], [11, 2, true, true], [16, 1, true, false]] },
                { tag: "320 at first", width: 320, end: false,
                  cells: [[0, 0, true, true], [16, 0, true, true], [0, 1, true, true], [0, 2, false, false]] },
                { tag: "320 at the end", width: 320, end: true,
                  cells: [[0, 0, true, true], [16, 0, true, true], [0, 1, false, false], [11, 2, true, true]] }
            ];
        }

        function test_velocityTableReadsAsATable(data) {
            const page = pageOfWidth(data.width);
            const table = item(page, "velocityTable");
            const grid = item(table, "tableGrid");
            const view = item(table, "tableView");
            reveal(page, table);
            const described = Accessibility.describe(grid);
            compare(described.role, "Table");
            compare(described.name, item(page, "tableTitle").text);
            compare(Accessibility.windowTree(page).filter(c => c.role === "Table").length, 1);
            const read = Accessibility.table(grid);
            compare(read.rowCount, velocityRows.length);
            compare(read.columnCount, 3);
            compare(read.headers, [["Материал"], ["Скорость продольной волны, м/с"], ["Скорость поперечной волны, м/с"]]);
            compare(read.childCount, 3 + velocityRows.length * 3);
            compare(Accessibility.children(grid).slice(0, 4).map(c => c.role + " " + c.name),
                    ["ColumnHeader Материал", "ColumnHeader Скорость продольной волны, м/с",
                     "ColumnHeader Скорость поперечной волны, м/с", "Cell Алюминий"]);

            const placeOf = drawn => {
                const at = drawn.mapToItem(root, 0, 0);
                return Qt.rect(at.x, at.y, drawn.width, drawn.height);
            };
            const within = (inner, outer) => inner.x >= outer.x - 1 && inner.y >= outer.y - 1
                && inner.x + inner.width <= outer.x + outer.width + 1
                && inner.y + inner.height <= outer.y + outer.height + 1;
            view.contentX = data.end ? view.contentWidth - view.width : 0;
            verify(view.contentX > 0 === data.end);
            for (const [row, column, shown, foundThere] of data.cells) {
                const which = "cell " + row + ", " + column;
                const cell = Accessibility.cellAt(grid, row, column);
                compare(cell.name, velocityRows[row][column], which);
                compare(cell.headers, read.headers[column], which);
                verify(within(placeOf(item(table, "cell" + row + "_" + column)), cell.rect), which);
                compare(cell.rect.height, table.dataRowHeight, which);
                compare(cell.invisible, !shown, which + " hidden");
                compare(cell.foundAtItsPlace, foundThere, which + " found where it is drawn");
            }
            const headers = Accessibility.children(grid).slice(0, 3);
            for (let c = 0; c < 3; ++c) {
                verify(within(placeOf(item(table, "header" + c)), headers[c].rect), "header " + c);
                compare(headers[c].rect.height, table.headingRowHeight, "header " + c);
            }
            compare(headers[0].invisible, false, "the materials' header stays in view");
        }

        // Every line of the grid is drawn, one pixel wide: on the screen it is
        // dark where the line runs and light just beside it.
        function test_velocityTableLines() {
            const page = makePage();
            const table = item(page, "velocityTable");
            const image = grabImage(page);
            const origin = table.mapToItem(page, 0, 0);
            const dark = (x, y) => {
                const c = image.pixel(Math.round(origin.x + x), Math.round(origin.y + y));
                return c.r < 0.5 && c.g < 0.5 && c.b < 0.5;
            };
            const columnX = c => item(table, "header" + c).mapToItem(table, 0, 0).x;
            const verticals = [0, columnX(1) - table.columnSpacing / 2, columnX(2) - table.columnSpacing / 2,
                               table.width - 1];
            const horizontals = [0, table.height - 1];
            for (let r = 0; r < velocityRows.length; ++r)
                horizontals.push(table.headingRowHeight + r * table.dataRowHeight);
            const rowMiddles = [table.headingRowHeight / 2];
            for (let r = 0; r < velocityRows.length; ++r)
                rowMiddles.push(table.headingRowHeight + (r + 0.5) * table.dataRowHeight);
            const columnMiddles = [0, 1, 2].map(c => (verticals[c] + verticals[c + 1]) / 2);

            for (let v = 0; v < verticals.length; ++v) {
                for (let r = 0; r < rowMiddles.length; ++r) {
                    verify(dark(verticals[v], rowMiddles[r]), "vertical line " + v + ", row " + r);
                    const beside = v === verticals.length - 1 ? verticals[v] - 2 : verticals[v] + 2;
                    verify(!dark(beside, rowMiddles[r]), "beside vertical line " + v + ", row " + r);
                }
            }
            for (let h = 0; h < horizontals.length; ++h) {
                for (let c = 0; c < columnMiddles.length; ++c) {
                    verify(dark(columnMiddles[c], horizontals[h]), "horizontal line " + h + ", column " + c);
                    const beside = h === 1 ? horizontals[h] - 2 : horizontals[h] + 2;
                    verify(!dark(columnMiddles[c], beside), "beside horizontal line " + h + ", column " + c);
                }
            }
            // The outer corners are rounded: their very corner pixels stay clear.
            for (const [x, y] of [[0, 0], [table.width - 1, 0], [0, table.height - 1], [table.width - 1, table.height - 1]])
                verify(!dark(x, y), "rounded corner at " + x + ", " + y);
        }
    }
}
