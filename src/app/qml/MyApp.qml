import QtQuick
import Ekhometron

// The root of the application: the router and the page stack it drives. The
// menu stays at the bottom; a calculator is stacked over it on entry and
// destroyed, with everything typed and computed, on the way back.
Item {
    id: app

    objectName: "MyApp"

    readonly property alias router: router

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
