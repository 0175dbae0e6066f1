#include "window_fit.h"

#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace ekhometron {

QRect fittedGeometry(QSize wanted, QSize minimum, const QRect& available, const QMargins& frame,
                     QPoint placed)
{
    const int frameWidth = frame.left() + frame.right();
    const int frameHeight = frame.top() + frame.bottom();
    const QSize size(std::max(minimum.width(), std::min(wanted.width(), available.width() - frameWidth)),
                     std::max(minimum.height(), std::min(wanted.height(), available.height() - frameHeight)));
    // The outer rectangle, frame included, kept inside the area; where it is
    // larger (below the minimum size), its top-left corner stays on it, so
    // the title bar can still be reached.
    const auto within = [](int at, int length, int start, int room) {
        return std::max(start, std::min(at, start + room - length));
    };
    const int left =
        within(placed.x() - frame.left(), size.width() + frameWidth, available.left(), available.width());
    const int top =
        within(placed.y() - frame.top(), size.height() + frameHeight, available.top(), available.height());
    return QRect(QPoint(left + frame.left(), top + frame.top()), size);
}

void fitToScreen(QWindow& window, QSize wanted)
{
    const QScreen* screen = window.screen();
    if (!screen)
        return;
    // Qt gives the frame in logical pixels, rounded: at 150 % a frame of 25
    // device pixels becomes 17 or 16, and the window's lower edge could fall
    // one pixel off the screen.
    QMargins frame = window.frameMargins();
    if (const qreal ratio = window.devicePixelRatio(); ratio != std::floor(ratio))
        frame += QMargins(0, 0, 1, 1);
    const QRect fitted =
        fittedGeometry(wanted, window.minimumSize(), screen->availableGeometry(), frame, window.position());
    // Moved only where it must be: the system's own placement stands.
    if (fitted.size() != window.size())
        window.resize(fitted.size());
    if (fitted.topLeft() != window.position())
        window.setPosition(fitted.topLeft());
}

} // namespace ekhometron
