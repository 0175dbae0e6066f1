import QtQuick
import Ekhometron

// The root of the application: the router and the page stack it drives. The
// menu stays at the bottom; a calculator is stacked over it on entry and
// destroyed, with everything typed and computed, on the way back.
Item {
    id: app

    objectName: "MyApp"

    readonly property alias router: router

    // The menu can be drawn whole, its background decoded: the host window
    // opens then, so that its first frame is the whole menu.
    readonly property bool ready: menu ? menu.backgroundDecoded : false
    readonly property MenuPage menu: stack.depth > 0 ? stack.get(0) as MenuPage : null

    // Read by nothing: reading LastInput here makes the singleton at start,
    // so that it watches the presses from the first (a screen opened by a
    // touch leaves its fields unfocused: ScreenFrame).
    readonly property bool touchInput: LastInput.touch

    // Ctrl+Q: the window closes the program.
    signal quitRequested

    Shortcut {
        sequence: "Ctrl+Q"
        onActivated: app.quitRequested()
    }

    Router {
        id: router

        onLocationChanged: app.show(location, screen)
    }

    PageStack {
        id: stack

        objectName: "stack"
        anchors.fill: parent
        focus: true
        initialItem: MenuPage {}
    }

    function show(location: string, screen: string) {
        if (location === "/") {
            stack.popToBottom();
            return;
        }
        const url = Qt.resolvedUrl("pages/" + screen + ".qml");
        if (stack.depth > 1)
            stack.replace(url);
        else
            stack.push(url);
    }
}
