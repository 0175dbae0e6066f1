#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWindow;

namespace ekhometron {

// Where a window of the wanted size goes on a screen whose available area
// (the desktop less the taskbar and docks) is `available`, with a frame of
// `frame` around it, placed by the system at `placed` (its inside's top-left
// corner): the wanted size where the screen has room, else as large as fits,
// never below the minimum; moved only as far as needed to stand wholly on
// that area. The result is the inside's geometry, as QWindow::setGeometry
// takes it.
QRect fittedGeometry(QSize wanted, QSize minimum, const QRect& available, const QMargins& frame,
                     QPoint placed);

// Fits the window to the available area of the screen it is on, with the
// frame it has now (none is known on X11 until the window manager has framed
// it: call it again once the window is shown).
void fitToScreen(QWindow& window, QSize wanted);

} // namespace ekhometron
