import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material as M
import Ekhometron

// The frame of every calculator: its ScreenBody (the background picture
// fixed under a scrolling, centred column, with its scroll bar), the copy menu
// and the calculate key. A screen declares only its own items inside it.
Page {
    id: frame

    default property alias content: body.content
    // Space on all four sides of the column.
    property alias inset: body.inset
    // The column's width when the window allows it; negative: the window's
    // width less the inset.
    property alias columnWidth: body.columnWidth
    // The screen's scrolling view, for what draws only the part in view.
    readonly property Flickable view: body.flickable
    // Enter or Return in any field presses this button.
    property CalculateButton calculateButton: null
    // The screen's calculator: "Копировать расчёт" writes its record.
    required property ScreenCalculator calculator
    // The first line of the results, brought into view after a calculation
    // started from the keyboard.
    property Item firstResult: null

    padding: 0

    background: null

    Keys.onReturnPressed: {
        pressCalculate();
        revealFirstResult();
    }
    Keys.onEnterPressed: {
        pressCalculate();
        revealFirstResult();
    }
    // The Menu key and Shift+F10 where no field takes them: the copy menu,
    // beside the focused item.
    Keys.onPressed: event => {
        if (isMenuKey(event)) {
            event.accepted = true;
            const focused = body.focusedItem;
            if (focused && focused !== body && body.holds(focused))
                offerCopy("", focused, Qt.point(0, focused.height));
            else
                offerCopy("", frame, Qt.point(frame.width / 4, frame.height / 3));
        }
    }

    function isMenuKey(event: KeyEvent): bool {
        return event.key === Qt.Key_Menu || (event.key === Qt.Key_F10 && (event.modifiers & Qt.ShiftModifier));
    }

    function pressCalculate() {
        if (calculateButton)
            calculateButton.clicked();
    }

    function revealFirstResult() {
        if (firstResult && !stopped)
            body.revealAfterLayout(firstResult);
    }

    // The last press of "Рассчитать" found a field it cannot read, and
    // changed nothing; a completed calculation clears it.
    property bool stopped: false

    // That field takes the focus, in view, and its outline says it cannot
    // be read, so that the operator sees where to type. No message: the
    // field is the message.
    onCalculatorChanged: {
        if (calculator) {
            calculator.stopped.connect(frame.showUnreadable);
            calculator.changed.connect(frame.calculationCompleted);
        }
    }

    function showUnreadable(name: string) {
        stopped = true;
        const input = inputOf(name);
        if (!input)
            return;
        input.FieldInput.unreadable = true;
        input.forceActiveFocus();
        body.revealAfterLayout(input);
    }

    function calculationCompleted() {
        stopped = false;
    }

    // The item the operator types the calculator's field `name` into.
    function inputOf(name: string): Item {
        return FieldInput.inputNamed(name);
    }

    // "Рассчитать" pressed with Space or Return: the keyboard's focus is on it.
    onCalculateButtonChanged: {
        if (calculateButton)
            calculateButton.clicked.connect(frame.buttonCalculated);
    }

    function buttonCalculated() {
        if (calculateButton.visualFocus)
            revealFirstResult();
    }

    // A screen opened with the keyboard or the mouse is ready for typing;
    // one opened by a touch waits for a tap, which brings the on-screen
    // keyboard with it.
    Component.onCompleted: {
        if (!LastInput.touch)
            Qt.callLater(frame.focusFirstField);
    }

    function focusFirstField() {
        let item = body.column;
        for (let i = 0; i < 100; ++i) {
            item = item.nextItemInFocusChain(true);
            if (!item || item === body.column)
                return;
            if (item instanceof TextInput && body.holds(item)) {
                item.forceActiveFocus(Qt.OtherFocusReason);
                return;
            }
        }
    }

    // Ctrl+Shift+C: the whole calculation, from anywhere on the screen.
    Shortcut {
        id: copyCalculation

        sequence: "Ctrl+Shift+C"
        enabled: frame.visible
        // Before a calculation has completed there is nothing to copy.
        onActivated: {
            if (frame.calculator.calculated)
                Clipboard.setText(frame.calculator.record);
        }
    }

    // Offered by a result's CopyArea: the copy menu at the pointer.
    CopyOffer.onOffered: (text, item, point) => frame.offerCopy(text, item, point)

    // Made at the first offer: the menu screen, and a screen nobody copies
    // from, never pay for it.
    property ContextMenu copyMenu: null

    function offerCopy(text: string, item: Item, point: point) {
        if (!copyMenu)
            copyMenu = copyMenuComponent.createObject(frame, { shortcut: copyCalculation.nativeText });
        copyMenu.copyText = text;
        copyMenu.calculation = calculator.record;
        copyMenu.calculated = calculator.calculated;
        const at = item.mapToItem(frame, point.x, point.y);
        copyMenu.popup(frame, at.x, at.y);
    }

    Component {
        id: copyMenuComponent

        ContextMenu {
            id: menu

            // The text pointed at; none where the menu came from a key.
            property string copyText
            property string calculation
            // Whether there is one: before a calculation has completed there
            // is nothing to copy.
            property bool calculated
            // The key that copies the calculation, shown beside its item.
            property string shortcut

            objectName: "copyMenu"
            // Wide enough for the shortcut beside the text.
            width: Math.max(implicitWidth, calculationItem.implicitWidth)

            MenuItem {
                objectName: "copyResultItem"
                text: "Копировать"
                enabled: menu.copyText.length > 0
                onTriggered: Clipboard.setText(menu.copyText)
            }
            MenuItem {
                id: calculationItem

                objectName: "copyCalculationItem"
                text: "Копировать расчёт"
                enabled: menu.calculated
                rightPadding: padding + spacing + shortcutText.implicitWidth
                onTriggered: Clipboard.setText(menu.calculation)

                Text {
                    id: shortcutText

                    objectName: "copyCalculationShortcut"
                    x: calculationItem.width - calculationItem.padding - width
                    anchors.verticalCenter: parent.verticalCenter
                    text: menu.shortcut
                    font: calculationItem.font
                    color: calculationItem.M.Material.hintTextColor
                }
            }
        }
    }

    ScreenBody {
        id: body

        anchors.fill: parent
        focus: true
    }
}
