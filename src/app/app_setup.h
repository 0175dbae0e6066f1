#pragma once

#include "command_line.h"

#include <future>
#include <initializer_list>

class QQmlEngine;

namespace ekhometron {

// What every engine that shows our screens needs before it loads any QML:
// the Material style, one way of drawing text under every scene graph, the
// import path of our module and the pictures it computes (the shadows). The
// application, the screen tests and the screenshot tool all call it, so they
// cannot drift.
// Chooses the scene graph before any window exists; QT_QUICK_BACKEND, when
// set, wins.
void useRenderer(Renderer renderer);

void setUpStyle();

// Starts reading and decoding these pictures (qrc paths, "/assets/...") on
// another thread; a screen that shows one later gets it from there. For the
// pictures of the first frame, right after the application object exists.
// Nothing is read ahead for a scaled screen (a device pixel ratio above 1),
// where Qt Quick takes the "@2x" pictures by itself.
void readPicturesAhead(std::initializer_list<const char*> paths);
// Builds the font database (on Linux, fontconfig's setup and font list) on
// another thread, for the same moment. Keep the future while the
// application object lives: it waits for the thread.
[[nodiscard]] std::future<void> readFontsAhead();
void setUpEngine(QQmlEngine& engine);

// The root of the application, the host window.
inline constexpr const char* mainQmlUrl = "qrc:/qt/qml/Ekhometron/Main.qml";

} // namespace ekhometron
