#pragma once

#include "calculators/screen_calculator.h"

#include <QEventLoop>
#include <QList>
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

// The item called `name` under `root`, among its children or the items a
// Repeater made for it (which are no children of the object that holds the
// Repeater: the menu's buttons); nullptr where there is none.
inline QObject* findItem(QObject* root, const QString& name)
{
    if (!root)
        return nullptr;
    if (QObject* child = root->findChild<QObject*>(name))
        return child;
    const auto* item = qobject_cast<QQuickItem*>(root);
    for (QQuickItem* child : item ? item->childItems() : QList<QQuickItem*>()) {
        if (child->objectName() == name)
            return child;
        if (QObject* found = findItem(child, name))
            return found;
    }
    return nullptr;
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
