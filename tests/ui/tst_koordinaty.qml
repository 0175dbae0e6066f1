import QtQuick
import QtTest
import Ekhometron

// The reflector-coordinates screen driven through its real fields and its
// "Рассчитать" button.
Item {
    id: root

    width: 560
    height: 1400

    ScreenTestCase {
        id: testCase

        pageComponent: screen
        name: "KoordinatyPage"

        Component {
            id: screen

            KoordinatyPage {
                width: root.width
                height: root.height
            }
        }

        function count(reflections) {
            return "Число отражений луча от поверхностей изделия до отражателя: " + reflections;
        }

        // Types every field of `fields` ({objectName: text}) and presses the button.
        function calculate(page, fields) {
            for (const name in fields)
                typeInto(page, name, fields[name]);
            const button = item(page, "calculateButton");
            verify(button.y + button.height <= page.height, "the button is in the window");
            mouseClick(button);
        }

        // What the operator sees: the count is null while it is hidden.
        function shown(page) {
            const block = item(page, "reflectionsTextLine");
            return {
                beamDepth: item(page, "beamDepthFormulaText").text,
                surfaceDistanceLine: item(page, "surfaceDistanceFormulaText").text,
                reflections: block.visible ? item(block, "reflectionsText").text : null,
                depth: item(page, "depthResult").text,
                surfaceDistance: item(page, "surfaceDistanceResult").text,
                edgeDistance: item(page, "edgeDistanceResult").text,
                halfSkip: item(page, "halfSkipFormulaText").text,
                fullSkip: item(page, "fullSkipFormulaText").text
            };
        }

        readonly property var workedFields: ({ alphaField: "65", thicknessField: "20", pathField: "60", arrowField: "12" })
        readonly property var workedShown: ({
                beamDepth: "h = r * cos α = 60.0 * cos 65.0° = 25.36 мм",
                surfaceDistanceLine: "L = r * sin α = 60.0 * sin 65.0° = 54.38 мм",
                reflections: count(1),
                depth: " 14.64 мм ",
                surfaceDistance: " 54.38 мм ",
                edgeDistance: " 42.38 мм ",
                halfSkip: "Половина шага прозвучивания T * tg α = 20.0 * tg 65.0° = 42.89 мм",
                fullSkip: "Шаг прозвучивания 2 * T * tg α = 2 * 20.0 * tg 65.0° = 85.78 мм"
            })

        function test_freshScreen() {
            const page = makePage();
            compare(shown(page), {
                beamDepth: "h = r * cos α = 0.0 * cos 0.0° = 0.0 мм",
                surfaceDistanceLine: "L = r * sin α = 0.0 * sin 0.0° = 0.0 мм",
                reflections: null,
                depth: " 0.0 мм ",
                surfaceDistance: " 0.0 мм ",
                edgeDistance: " 0.0 мм ",
                halfSkip: "Половина шага прозвучивания T * tg α = 0.0 * tg 0.0° = 0.0 мм",
                fullSkip: "Шаг прозвучивания 2 * T * tg α = 2 * 0.0 * tg 0.0° = 0.0 мм"
            });
        }

        function test_workedExample() {
            const page = makePage();
            calculate(page, workedFields);
            compare(shown(page), workedShown);
        }

        function test_reflections_data() {
            return [
                { tag: "three", alpha: "45", thickness: "10", path: "50", arrow: "8", reflections: count(3), depth: " 4.64 мм " },
                { tag: "direct beam", alpha: "70", thickness: "30", path: "40", arrow: "10", reflections: count(0), depth: " 13.68 мм " },
                { tag: "on the lower surface", alpha: "60", thickness: "10", path: "20", arrow: "0", reflections: count(0), depth: " 10.0 мм " },
                { tag: "commas", alpha: "65,5", thickness: "12,5", path: "80,25", arrow: "9,5", reflections: count(2), depth: " 8.28 мм " },
                { tag: "zero thickness", alpha: "65", thickness: "0", path: "60", arrow: "12", reflections: null, depth: " NaN мм " },
                { tag: "90 degrees", alpha: "90", thickness: "20", path: "60", arrow: "12", reflections: null, depth: " NaN мм ", limit: true },
                { tag: "past 90 degrees", alpha: "100", thickness: "20", path: "60", arrow: "12", reflections: null, depth: " NaN мм ", limit: true },
            ];
        }

        function test_reflections(data) {
            const page = makePage();
            calculate(page, { alphaField: data.alpha, thicknessField: data.thickness, pathField: data.path, arrowField: data.arrow });
            const now = shown(page);
            compare(now.reflections, data.reflections);
            compare(now.depth, data.depth);
            compare(item(page, "angleLimitTextLine").visible, data.limit === true, "the angle's limit");
        }

        // From 90° up the reason stands where the count stood, in the style
        // of an instruction, and goes again with an angle below 90°.
        function test_theAngleLimitStandsInTheCountsPlace() {
            const page = makePage();
            const limit = item(page, "angleLimitTextLine");
            const caption = item(page, "depthCaptionLine");
            verify(!limit.visible, "not on a fresh screen");
            calculate(page, Object.assign({}, workedFields, { alphaField: "95" }));
            const text = item(page, "angleLimitText");
            compare(text.text, "Угол ввода ПЭП должен быть меньше 90°");
            compare(text.Accessible.name, text.text);
            compare(text.font.bold, true);
            compare(text.font.pixelSize, Theme.textSize);
            compare(text.horizontalAlignment, Text.AlignHCenter);
            fuzzyCompare(text.mapToItem(limit, 0, 0).x, (limit.width - text.width) / 2, 1, "centred");
            verify(!item(page, "reflectionsTextLine").visible);
            tryVerify(() => limit.visible && caption.y === limit.y + limit.height, 1000,
                      "H's caption under the reason and its gap");
            compare(limit.height, text.height + Theme.closeGap);
            compare(item(page, "depthResult").text, " NaN мм ");
            calculate(page, { alphaField: "65" });
            compare(shown(page), workedShown);
            tryVerify(() => !limit.visible && caption.y === item(page, "reflectionsTextLine").y
                      + item(page, "reflectionsTextLine").height, 1000, "the count back in its place");
        }

        // Without a count its line and its gap leave the column: H's caption
        // moves up by both, and back down when a count returns.
        function test_theCountTakesNoSpaceWhileHidden() {
            const page = makePage();
            const count = item(page, "reflectionsTextLine");
            const caption = item(page, "depthCaptionLine");
            calculate(page, workedFields);
            verify(item(page, "reflectionsText").height > 0);
            tryVerify(() => count.visible && caption.y === count.y + count.height, 1000,
                      "H's caption under the count and its gap");
            compare(count.height, item(page, "reflectionsText").height + Theme.closeGap);
            calculate(page, { thicknessField: "0" });
            tryVerify(() => !count.visible && caption.y === count.y, 1000, "H's caption where the count was");
            calculate(page, { thicknessField: "20" });
            compare(shown(page), workedShown);
            tryVerify(() => count.visible && caption.y === count.y + count.height, 1000, "and back under it");
        }

        // With the arrow left empty nothing is calculated: no depth of 0.0
        // under the typed angle and path. After the worked example, a new
        // angle with the thickness cleared leaves the screen and the copied
        // record at 65°; the field that stopped it has the focus.
        function test_aFieldThatCannotBeReadChangesNothing() {
            const page = makePage();
            const fresh = shown(page);
            calculate(page, { alphaField: "65", thicknessField: "20", pathField: "60", arrowField: "" });
            compare(shown(page), fresh);
            verify(item(page, "arrowField").activeFocus);

            calculate(page, workedFields);
            const record = page.calculator.record;
            calculate(page, { alphaField: "70", thicknessField: "" });
            compare(shown(page), workedShown);
            verify(item(page, "thicknessField").activeFocus);
            Clipboard.setText("");
            keyClick(Qt.Key_C, Qt.ControlModifier | Qt.ShiftModifier);
            compare(Clipboard.text(), record);
            verify(record.indexOf("Угол ввода ПЭП α, °: 65.0") >= 0, record);
        }

        function test_fieldPatterns_data() {
            return [
                { tag: "alpha", field: "alphaField", typed: "-65.555", kept: "65.55" },
                { tag: "thickness", field: "thicknessField", typed: "12,345", kept: "12,34" },
                { tag: "path", field: "pathField", typed: "60a", kept: "60" },
                { tag: "arrow", field: "arrowField", typed: "+12", kept: "12" },
            ];
        }

        function test_fieldPatterns(data) {
            const page = makePage();
            const field = item(page, data.field);
            mouseClick(field);
            for (const c of data.typed)
                keyClick(c);
            compare(field.text, data.kept);
        }

        function test_returnInTheLastFieldCalculates() {
            const page = makePage();
            for (const name in workedFields)
                typeInto(page, name, workedFields[name]);
            keyClick(Qt.Key_Return);
            compare(shown(page), workedShown);
        }

        // "Копировать расчёт" over a result, and Ctrl+Shift+C: the record of
        // the calculation, not of what the fields hold since.
        function test_theCopiedRecord() {
            const page = makePage();
            calculate(page, workedFields);
            typeInto(page, "pathField", "70");
            const target = item(page, "depthResult");
            Clipboard.setText("");
            reveal(page, target);
            mouseClick(target, target.width / 2, target.height / 2, Qt.RightButton);
            tryVerify(() => findChild(page, "copyMenu"), 3000, "the copy menu is made");
            const menu = item(page, "copyMenu");
            tryCompare(menu, "opened", true);
            mouseClick(item(menu.contentItem, "copyCalculationItem"));
            tryCompare(menu, "visible", false);
            const record = [
                "Координаты отражателя при контроле наклонным ПЭП",
                "Исходные данные:",
                "Угол ввода ПЭП α, °: 65.0",
                "Толщина сварного соединения T, мм: 20.0",
                "Расстояние по лучу r, мм: 60.0",
                "Стрела ПЭП n, мм: 12.0",
                "Результат:",
                "h = r * cos α = 60.0 * cos 65.0° = 25.36 мм",
                "L = r * sin α = 60.0 * sin 65.0° = 54.38 мм",
                count(1),
                "Глубина залегания отражателя H:",
                "14.64 мм",
                "Расстояние по поверхности от точки выхода луча L:",
                "54.38 мм",
                "Расстояние по поверхности от передней грани ПЭП L - n:",
                "42.38 мм",
                "Половина шага прозвучивания T * tg α = 20.0 * tg 65.0° = 42.89 мм",
                "Шаг прозвучивания 2 * T * tg α = 2 * 20.0 * tg 65.0° = 85.78 мм"
            ].join("\n");
            compare(Clipboard.text(), record);

            // The captions of the record are the screen's own.
            for (const name of ["depthCaption", "surfaceDistanceCaption", "edgeDistanceCaption"])
                verify(record.split("\n").indexOf(item(page, name).text) > 0, name);

            // A zero thickness: no count in the record either.
            calculate(page, { pathField: "60", thicknessField: "0" });
            Clipboard.setText("");
            keyClick(Qt.Key_C, Qt.ControlModifier | Qt.ShiftModifier);
            const lines = Clipboard.text().split("\n");
            compare(lines.indexOf(count(1)), -1);
            compare(lines.slice(8, 11), ["L = r * sin α = 60.0 * sin 65.0° = 54.38 мм", "Глубина залегания отражателя H:", "NaN мм"]);
        }

        // A screen reader names each field by the instruction above it and
        // reads each result as shown.
        function test_accessibleNames_data() {
            return [
                { tag: "alpha", field: "alphaField", name: "Введите угол ввода ПЭП α в градусах" },
                { tag: "thickness", field: "thicknessField", name: "Введите толщину сварного соединения T в мм" },
                { tag: "path", field: "pathField", name: "Введите расстояние по лучу r до отражателя в мм (показание дефектоскопа)" },
                { tag: "arrow", field: "arrowField", name: "Введите стрелу ПЭП n в мм" },
            ];
        }

        function test_accessibleNames(data) {
            const page = makePage();
            compare(item(page, data.field).Accessible.name, data.name);
        }

        function test_resultsAreReadOutAsShown() {
            const page = makePage();
            calculate(page, workedFields);
            for (const name of ["beamDepthFormulaText", "reflectionsText", "depthResult", "edgeDistanceResult", "fullSkipFormulaText"])
                compare(item(page, name).Accessible.name, item(page, name).text, name);
        }

        function test_theTextsStandAsWritten() {
            const page = makePage();
            const texts = {
                titleText: "Координаты отражателя при контроле наклонным ПЭП",
                resultHeading: "Результат:",
                depthCaption: "Глубина залегания отражателя H:",
                surfaceDistanceCaption: "Расстояние по поверхности от точки выхода луча L:",
                edgeDistanceCaption: "Расстояние по поверхности от передней грани ПЭП L - n:"
            };
            for (const name in texts)
                compare(item(page, name).text, texts[name], name);
        }
    }
}
