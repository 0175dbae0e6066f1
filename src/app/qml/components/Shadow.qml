import QtQuick

// Material's elevation shadow under its parent, a rounded box. It is a
// picture the application computes from Material's own formula
// (box_shadow.h), drawn as a nine-patch, so the software scene graph, which
// draws no shader effects, shows it exactly as the hardware one does.
BorderImage {
    // Material's elevation, 0 to 24; or the three layers themselves, as
    // [offsetY, blur, spread] each, which then take its place.
    property int elevation: 0
    property var layers: null
    // The box's corner radius.
    property real radius: 0
    // The room the picture takes around the box: more than the blur reaches.
    property int margin: 64
    readonly property Item box: parent

    x: -margin
    y: -margin
    z: -1
    width: box.width + 2 * margin
    height: box.height + 2 * margin
    // The picture does not depend on the width: the box is taken to be wider
    // than its rounded corners and blur, as every box here is.
    source: box.height <= 0 ? "" : "image://ekhometron/shadow?h=" + Math.round(box.height) + "&r="
                                   + Math.round(radius) + "&m=" + margin
                                   + (layers ? "&l=" + layers.join(",") : "&e=" + elevation)
    // The middle column and row stand for the straight sides; each is drawn
    // at a whole-pixel scale, so no smoothing is needed (and the software
    // scene graph's smooth stretch is costly).
    // (The implicit size is the picture's.)
    border.left: Math.floor((implicitWidth - 1) / 2)
    border.right: implicitWidth - 1 - border.left
    border.top: Math.floor((implicitHeight - 1) / 2)
    border.bottom: implicitHeight - 1 - border.top
    smooth: false
    Accessible.ignored: true
}
