#pragma once

class QQmlEngine;

namespace ekhometron {

// What every engine that shows our screens needs before it loads any QML:
// the Material style, one way of drawing text under every scene graph, the
// import path of our module and the pictures it computes (the shadows). The
// application, the screen tests and the screenshot tool all call it, so they
// cannot drift.
void setUpStyle();
void setUpEngine(QQmlEngine& engine);

// The root of the application, the host window.
inline constexpr const char* mainQmlUrl = "qrc:/qt/qml/Ekhometron/Main.qml";

} // namespace ekhometron
