#pragma once

#include "command_line.h"

class QQmlEngine;

namespace ekhometron {

// What every engine that shows our screens needs before it loads any QML:
// the Material style, one way of drawing text under every scene graph and the
// import path of our module. The application, the screen tests and the screenshot tool all call it, so they
// cannot drift.
// Chooses the scene graph before any window exists; QT_QUICK_BACKEND, when
// set, wins.
void useRenderer(Renderer renderer);

void setUpStyle();

void setUpEngine(QQmlEngine& engine);

// The root of the application, the host window.
inline constexpr const char* mainQmlUrl = "qrc:/qt/qml/Ekhometron/Main.qml";

} // namespace ekhometron
