#pragma once

#include "calculators/screen_calculator.h"

#include <QEventLoop>
#include <QObject>
#include <QQuickItem>
#include <QString>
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

// The text field of a calculator screen's field `name`, a name of its
// calculator's table of fields (the LabelledField of that name holds it);
// nullptr when the screen has no such field.
inline QQuickItem* findField(QQuickItem* page, const QString& name)
{
    auto* calculator = page ? page->findChild<ScreenCalculator*>() : nullptr;
    if (!calculator || !calculator->fieldNames().contains(name))
        return nullptr;
    return page->findChild<QQuickItem*>(name + QStringLiteral("Field"));
}

} // namespace ekhometron
