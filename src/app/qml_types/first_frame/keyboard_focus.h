#pragma once

#include <QEvent>
#include <QFocusEvent>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace ekhometron {

// Whether an item holds the focus that came from the keyboard: Tab,
// Shift+Tab or a shortcut. That is the focus a control shows (Qt Quick
// Controls call it visualFocus); a press of the mouse or a finger focuses a
// control without showing it. For items built without Qt Quick Controls:
// the reasons are those of QQuickControl (qquickcontrol.cpp, Qt 6.4.2).
class KeyboardFocusAttached : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)

public:
    explicit KeyboardFocusAttached(QObject* item)
        : QObject(item)
    {
        item->installEventFilter(this);
    }

    bool shown() const { return m_shown; }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            setShown(reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                     reason == Qt::ShortcutFocusReason);
        } else if (event->type() == QEvent::FocusOut) {
            setShown(false);
        }
        return false;
    }

signals:
    void shownChanged();

private:
    void setShown(bool shown)
    {
        if (m_shown == shown)
            return;
        m_shown = shown;
        emit shownChanged();
    }

    bool m_shown = false;
};

class KeyboardFocus : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("KeyboardFocus is an attached property.")
    QML_ATTACHED(ekhometron::KeyboardFocusAttached)

public:
    static KeyboardFocusAttached* qmlAttachedProperties(QObject* item)
    {
        return new KeyboardFocusAttached(item);
    }
};

} // namespace ekhometron
