#pragma once

class QQmlEngine;

namespace ekhometron {

// What every engine that shows our screens needs before it loads any QML:
// the Material style and the import path of our module. The application,
// the screen tests and the screenshot tool all call it, so they cannot drift.
void setUpStyle();
void setUpEngine(QQmlEngine& engine);

// The root of the application, the host window.
inline constexpr const char* mainQmlUrl = "qrc:/qt/qml/Ekhometron/Main.qml";

} // namespace ekhometron
