#pragma once

#include <QEventLoop>
#include <QObject>
#include <QQuickItem>
#include <QTimer>

namespace ekhometron {

// For the tools that drive the real window from outside (the screenshots,
// the screen benchmark).

// Lets the event loop run for a while: transitions end, frames are drawn.
inline void settle(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// The screen on top of MyApp's page stack, found by its object name.
inline QQuickItem* currentPage(QObject* app)
{
    auto* stack = app->findChild<QObject*>(QStringLiteral("stack"));
    return stack ? stack->property("currentItem").value<QQuickItem*>() : nullptr;
}

} // namespace ekhometron
