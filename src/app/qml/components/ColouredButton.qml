import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Ekhometron

// The toolkit's raised button in our colours, the same in every state, at
// least 250 by 50; the label stands as written (no capitals). Its face is
// the one every button has, shadow and ink included, drawn without shader
// effects. Space presses it on its release, as the toolkit does; Return and
// Enter press it too, the same way, as a desktop's buttons answer them,
// instead of calculating.
Button {
    id: control

    topInset: 0
    bottomInset: 0
    implicitWidth: Math.max(Theme.buttonMinWidth, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(Theme.buttonMinHeight, implicitContentHeight + topPadding + bottomPadding)
    font.capitalization: Font.MixedCase
    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
    anchors.alignWhenCentered: false
    width: Math.min(implicitWidth, parent ? parent.width : implicitWidth)
    Material.background: Theme.lightBlue
    Material.foreground: Theme.blue

    Accessible.role: Accessible.Button
    Accessible.name: text
    // A screen reader's press action presses the button.
    Accessible.onPressAction: {
        if (enabled)
            clicked();
    }
    // Space, Return and Enter press it on their release, once however long
    // they are held.
    ButtonKeys.onActivated: clicked()
    down: pressed || ButtonKeys.held

    background: ButtonFace {
        implicitWidth: 64
        implicitHeight: control.Material.buttonHeight
        radius: 2
        pressed: control.down
        down: control.down
        hovered: control.hovered
        visualFocus: control.visualFocus
        pressX: control.pressX
        pressY: control.pressY
        elevation: control.Material.elevation
    }
}
