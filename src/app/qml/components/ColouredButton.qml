import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Ekhometron

// The toolkit's raised button in our colours, the same in every state, at
// least 250 by 50; the label stands as written (no capitals). Its face is
// Material's own, shadow and ink included, drawn without shader effects.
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
    Accessible.onPressAction: clicked()

    background: Rectangle {
        implicitWidth: 64
        implicitHeight: control.Material.buttonHeight
        radius: 2
        color: control.enabled ? control.Material.buttonColor : control.Material.buttonDisabledColor

        // Material draws it only under an enabled, visible face.
        Shadow {
            objectName: "shadow"
            visible: control.enabled && control.Material.buttonColor.a > 0
            radius: 2
            elevation: control.Material.elevation
        }
        Ripple {
            objectName: "ripple"
            clipRadius: 2
            width: parent.width
            height: parent.height
            pressed: control.pressed
            anchorX: control.pressX
            anchorY: control.pressY
            active: control.enabled && (control.down || control.visualFocus || control.hovered)
            color: control.Material.rippleColor
        }
    }
}
