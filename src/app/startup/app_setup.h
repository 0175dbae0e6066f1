#pragma once

#include "command_line.h"

class QQmlApplicationEngine;
class QQmlEngine;

namespace ekhometron {

// What every engine that shows our screens needs before it loads any QML:
// the Material style, one way of drawing text under every scene graph and the
// import path of our module. The application, the screen tests and the
// screenshot tool all call these, so their screens cannot drift apart.
// Chooses the scene graph before any window exists; QT_QUICK_BACKEND, when
// set, wins.
void useRenderer(Renderer renderer);

void setUpStyle();

void setUpEngine(QQmlEngine& engine);

// The root of the application, the host window.
inline constexpr const char* mainQmlUrl = "qrc:/qt/qml/Ekhometron/Main.qml";

// Loads the host window into a set-up engine as the program starts it: fitted
// to its screen, the font database built while Qt's loader thread reads the
// QML, the window icon set once the first frame is shown. The program calls
// it, and the first-frame test measures the same start-up by calling it too.
void loadMainWindow(QQmlApplicationEngine& engine, bool inWindowKeyboard);

} // namespace ekhometron
