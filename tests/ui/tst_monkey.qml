import QtQuick
import QtTest
import Ekhometron
import Ekhometron.Testing

// A long random run of the real application in one process: open a
// calculator, type or paste anything (letters, separators, signs, very long
// texts) into its fields, choose width steps, calculate, scroll, go back, again
// and again. It fails on a crash, on any QML warning or error, when a page
// outlives its visit, and when the memory on the menu keeps growing with the
// number of visits. The seed is fixed and printed; EKHOMETRON_MONKEY_SEED and
// EKHOMETRON_MONKEY_ACTIONS change it and the number of actions.
Item {
    id: root

    width: 560
    height: 860

    ScreenTestCase {
        id: testCase

        name: "Monkey"

        readonly property int defaultSeed: 20261216
        readonly property int defaultActions: 10000
        // Visits before the first memory sample: caches, fonts and the QML
        // type data of every page are loaded by then.
        readonly property int warmUpVisits: 40
        // Growth allowed between the sample after the warm-up and the end.
        // The allocator keeps freed pages and the JavaScript heap grows in
        // steps, so some megabytes come and go (about 13 MiB over the 330
        // visits of the default run); a page kept alive, with its state and
        // its long pasted texts, adds up visit after visit.
        // EKHOMETRON_MONKEY_MEMORY_TOLERANCE_MIB changes it; a negative value
        // turns the check off (AddressSanitizer holds freed memory back).
        readonly property int defaultToleranceMiB: 24

        property int rngState: 0
        property int pagesMade: 0
        property int pagesDestroyed: 0

        Component {
            id: appComponent

            MyApp {
                width: root.width
                height: root.height
            }
        }

        // Puts texts on the clipboard for the pastes.
        TextInput {
            id: clipboardSource

            visible: false
            maximumLength: 2147483647
        }

        // mulberry32: small, fast and the same on every platform.
        function random() {
            rngState = (rngState + 0x6D2B79F5) | 0;
            let t = rngState;
            t = Math.imul(t ^ (t >>> 15), t | 1);
            t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
            return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
        }

        function below(n) {
            return Math.floor(random() * n);
        }

        function pick(list) {
            return list[below(list.length)];
        }

        function setting(name, fallback) {
            const value = parseInt(TestProcess.environment(name));
            return isNaN(value) ? fallback : value;
        }

        // Mostly short texts of what a field may meet; now and then a very
        // long one. Typed texts keep to characters that have a key.
        function randomText(forTyping) {
            const typed = ["0123456789", "0123456789", ".,", "+-", "abcxyzE", " ", "*/=()%"];
            const pasted = typed.concat(["ёЖщЯ", "\u00a0\u2009\u00bd\u221e", "٣\uff13", "\t"]);
            const alphabets = forTyping ? typed : pasted;
            let length = 1 + below(8);
            if (!forTyping && below(25) === 0)
                length = 1000 + below(100000);
            let text = "";
            if (length > 100) {
                // A long run of digits with a few other characters in it.
                const chunk = "9081726354";
                while (text.length < length)
                    text += below(50) === 0 ? pick(pasted).charAt(0) : chunk;
                return text;
            }
            for (let i = 0; i < length; ++i) {
                const alphabet = pick(alphabets);
                text += alphabet.charAt(below(alphabet.length));
            }
            return text;
        }

        function settle(app) {
            tryVerify(() => !stackOf(app).busy && stackOf(app).currentItem && stackOf(app).currentItem.visible, 5000);
            waitForItemPolished(findChild(stackOf(app).currentItem, "column"));
        }

        // As an operator would: after the screen has laid itself out again
        // (a calculation moves what stands under the table; until the next
        // frame the table still stands where it was).
        function click(page, target) {
            waitForItemPolished(item(page, "column"));
            reveal(page, target);
            mouseClick(target);
        }

        function placeCaret(field) {
            switch (below(4)) {
            case 0:
                field.selectAll();
                break;
            case 1:
                keyClick(Qt.Key_Home);
                break;
            case 2:
                keyClick(Qt.Key_End);
                break;
            default:
                break; // where the click left it
            }
        }

        function typeRandomly(page, field) {
            click(page, field);
            placeCaret(field);
            if (below(6) === 0)
                keyClick(pick([Qt.Key_Backspace, Qt.Key_Delete]));
            for (const c of randomText(true))
                keyClick(c);
        }

        function pasteInto(page, field) {
            clipboardSource.text = randomText(false);
            clipboardSource.selectAll();
            clipboardSource.copy();
            click(page, field);
            placeCaret(field);
            keySequence(StandardKey.Paste);
        }

        function chooseStep(page) {
            const dropDown = item(page, "stepDropDown");
            const list = item(dropDown, "dropDownList");
            if (below(3) === 0) {
                // Typed into the drop-down's own field, then Enter.
                click(page, dropDown.field);
                if (list.visible)
                    tryCompare(list, "opened", true);
                dropDown.field.selectAll();
                for (const c of pick(["0.1", "0.3", "5", ".", "x", "0.2 ", ""]))
                    keyClick(c);
                keyClick(Qt.Key_Return);
                tryCompare(list, "visible", false);
                return;
            }
            click(page, dropDown.field);
            tryCompare(list, "opened", true);
            const entry = list.contentItem.itemAtIndex(below(5));
            verify(entry, "a drop-down entry");
            mouseClick(entry);
            tryCompare(list, "visible", false);
        }

        // The screen's numeric fields, from top to bottom: the field of each
        // LabelledField, whatever the screen.
        function fieldsOf(page) {
            const fields = [];
            const collect = parent => {
                for (let i = 0; i < parent.children.length; ++i) {
                    const child = parent.children[i];
                    if (child instanceof LabelledField)
                        fields.push(child.field);
                    else
                        collect(child);
                }
            };
            collect(item(page, "column"));
            return fields;
        }

        function calculate(page, fields) {
            if (below(3) === 0) {
                click(page, pick(fields));
                keyClick(pick([Qt.Key_Return, Qt.Key_Enter]));
            } else {
                click(page, item(page, "calculateButton"));
            }
        }

        function scroll(page) {
            const view = item(page, "scrollView");
            view.contentY = random() * Math.max(0, view.contentHeight - view.height);
        }

        function open(app) {
            const menu = stackOf(app).currentItem;
            click(menu, item(menu, "menuButton" + (1 + below(Screens.all.length))));
            settle(app);
            const page = stackOf(app).currentItem;
            verify(page !== menu, "a calculator is open");
            ++pagesMade;
            page.Component.destruction.connect(() => ++pagesDestroyed);
            return page;
        }

        function goBack(app, page) {
            click(page, item(page, "backButton"));
            settle(app);
            compare(stackOf(app).depth, 1, "back on the menu");
        }

        function residentOnMenu() {
            gc();
            wait(0);
            gc();
            return TestProcess.residentBytes();
        }

        function mebibytes(bytes) {
            return (bytes / 1048576).toFixed(1) + " MiB";
        }

        function test_randomRun() {
            const seed = setting("EKHOMETRON_MONKEY_SEED", defaultSeed);
            const actions = setting("EKHOMETRON_MONKEY_ACTIONS", defaultActions);
            rngState = seed;
            console.info("monkey: seed " + seed + ", " + actions + " actions");
            const started = Date.now();

            const app = createTemporaryObject(appComponent, root);
            settle(app);
            let done = 0;
            let visits = 0;
            let memoryAfterWarmUp = -1;
            let memoryAtWarmUpEnd = 0;
            while (done < actions) {
                const page = open(app);
                ++done;
                const fields = fieldsOf(page);
                const hasSteps = findChild(page, "stepDropDown") !== null;
                verify(fields.length > 0, "the fields of " + page.objectName);
                for (let left = 5 + below(40); left > 0 && done < actions - 1; --left, ++done) {
                    const roll = below(100);
                    if (roll < 35)
                        typeRandomly(page, pick(fields));
                    else if (roll < 55)
                        pasteInto(page, pick(fields));
                    else if (roll < 65 && hasSteps)
                        chooseStep(page);
                    else if (roll < 90)
                        calculate(page, fields);
                    else
                        scroll(page);
                }
                goBack(app, page);
                ++done;
                ++visits;
                if (visits === warmUpVisits) {
                    memoryAfterWarmUp = residentOnMenu();
                    memoryAtWarmUpEnd = done;
                }
            }
            const memoryAtEnd = residentOnMenu();
            tryVerify(() => pagesDestroyed === pagesMade, 5000, "every page is destroyed on the way back");

            const seconds = (Date.now() - started) / 1000;
            console.info("monkey: " + done + " actions, " + visits + " visits, seed " + seed + ", "
                         + seconds.toFixed(1) + " s; resident memory on the menu " + mebibytes(memoryAfterWarmUp)
                         + " after " + memoryAtWarmUpEnd + " actions, " + mebibytes(memoryAtEnd) + " at the end");
            const toleranceMiB = setting("EKHOMETRON_MONKEY_MEMORY_TOLERANCE_MIB", defaultToleranceMiB);
            if (memoryAfterWarmUp > 0 && memoryAtEnd > 0 && toleranceMiB >= 0) {
                verify(memoryAtEnd - memoryAfterWarmUp <= toleranceMiB * 1048576,
                       "memory on the menu grew by " + mebibytes(memoryAtEnd - memoryAfterWarmUp) + " over "
                       + (visits - warmUpVisits) + " visits");
            }
        }
    }

    // A paste of a million characters into each pattern's field. A line of a
    // million digits takes seconds to lay out, again on every keystroke, so
    // the field keeps Qt's limit of 32767 characters: a paste is cut to that
    // length, and the filter then keeps the admitted beginning of what is
    // left. The next keystroke is taken at once. The times are printed, not
    // judged.
    TestCase {
        id: pasteCase

        name: "HugePaste"
        when: windowShown

        readonly property int million: 1000000

        Component {
            id: fieldComponent

            DecimalField {
                instruction: "Введите значение"
            }
        }

        TextInput {
            id: bigClipboard

            visible: false
            maximumLength: 2147483647
        }

        function init() {
            failOnWarning(/.?/);
        }

        function repeated(unit, length) {
            let text = unit;
            while (text.length * 2 <= length)
                text += text;
            return (text + text).slice(0, length);
        }

        function test_millionCharacters_data() {
            const digits = repeated("9081726354", million);
            return [
                { tag: "unsigned digits", pattern: PatternValidator.UnsignedDecimal, text: digits, kept: digits },
                { tag: "unsigned zeros then 12.5", pattern: PatternValidator.UnsignedDecimal,
                    text: repeated("0", million - 5) + "12.5x", kept: repeated("0", million - 5) + "12.5" },
                { tag: "unsigned letters", pattern: PatternValidator.UnsignedDecimal, text: repeated("ab", million),
                    kept: "" },
                { tag: "signed minus then digits", pattern: PatternValidator.SignedDecimal,
                    text: "-" + digits.slice(1), kept: "-" + digits.slice(1) },
                { tag: "signed digits then a point", pattern: PatternValidator.SignedDecimal,
                    text: digits.slice(0, million / 2) + ".123" + digits.slice(0, million / 2 - 4),
                    kept: digits.slice(0, million / 2) + ".12" },
                { tag: "angle digits", pattern: PatternValidator.ProbeAngle, text: "4" + digits.slice(1),
                    kept: "40" },
                { tag: "angle letters", pattern: PatternValidator.ProbeAngle, text: repeated("x", million), kept: "" },
            ];
        }

        function test_millionCharacters(data) {
            compare(data.text.length, million);
            const field = createTemporaryObject(fieldComponent, root, { pattern: data.pattern });
            field.forceActiveFocus();
            bigClipboard.text = data.text;
            bigClipboard.selectAll();
            bigClipboard.copy();
            bigClipboard.text = "";

            const started = Date.now();
            keySequence(StandardKey.Paste);
            waitForRendering(field);
            const pasted = Date.now();
            compare(field.maximumLength, 32767);
            const kept = data.kept.slice(0, field.maximumLength);
            verify(field.text === kept, "the field keeps the admitted beginning of " + data.tag + ": "
                   + field.text.length + " characters kept, " + kept.length + " expected");
            compare(field.cursorPosition, kept.length, "the caret at the end of the kept text");

            // The window answers the next keystroke at once.
            keyClick(Qt.Key_Backspace);
            waitForRendering(field);
            const answered = Date.now();
            compare(field.text.length, Math.max(0, kept.length - 1));
            console.info("paste of " + million + " characters, " + data.tag + ": " + (pasted - started)
                         + " ms to the kept text on screen, then " + (answered - pasted) + " ms for a Backspace");
        }
    }
}
