#pragma once

#include "command_line.h"

#include <future>
#include <initializer_list>

class QQmlEngine;

namespace ekhometron {

// What every engine that shows our screens needs before it loads any QML:
// the Material style, one way of drawing text under every scene graph, the
// import path of our module and the pictures read ahead. The
// application, the screen tests and the screenshot tool all call it, so they
// cannot drift.
// Chooses the scene graph before any window exists; QT_QUICK_BACKEND, when
// set, wins.
void useRenderer(Renderer renderer);

void setUpStyle();

// Reads and decodes these pictures (qrc paths, "/assets/...") on other
// threads while Qt loads the QML: the pictures of the first frame. Every
// engine set up below hands each one over once, to the first screen that
// shows it in a window on an unscaled screen; after that, and on a scaled
// screen (where Qt Quick takes the "@2x" pictures by itself), Qt reads the
// files as ever. Nothing is read when the primary screen, where the window
// opens, is scaled. Make one right after the application object, in the
// same scope: it ends first, and waits for the threads still reading.
class PicturesAhead
{
public:
    explicit PicturesAhead(std::initializer_list<const char*> paths);
    ~PicturesAhead();
    PicturesAhead(const PicturesAhead&) = delete;
    PicturesAhead& operator=(const PicturesAhead&) = delete;
};

// Builds the font database (on Linux, fontconfig's setup and font list) on
// another thread, for the same moment. Keep the future while the
// application object lives: it waits for the thread.
[[nodiscard]] std::future<void> readFontsAhead();
void setUpEngine(QQmlEngine& engine);

// The root of the application, the host window.
inline constexpr const char* mainQmlUrl = "qrc:/qt/qml/Ekhometron/Main.qml";

} // namespace ekhometron
