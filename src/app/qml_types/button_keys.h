#pragma once

#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace ekhometron {

// The keys that press a button, for every button of ours, the menu's and the
// calculators': Space presses it on its release (held down, the button shows
// as pressed), as Qt Quick Controls' buttons take it (qquickabstractbutton.cpp,
// Qt 6.4.2), Return and Enter at once. A key held down presses once: its repeats (a release and a press
// each, on X11 and Windows alike) are taken and dropped, where Qt Quick
// Controls' buttons would be clicked by every one.
class ButtonKeysAttached : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    // Space is held down on the button.
    Q_PROPERTY(bool held READ held NOTIFY heldChanged)

public:
    explicit ButtonKeysAttached(QObject* item)
        : QObject(item)
        , m_item(qobject_cast<QQuickItem*>(item))
    {
        item->installEventFilter(this);
    }

    bool held() const { return m_held; }

    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            return key(static_cast<QKeyEvent*>(event));
        case QEvent::FocusOut:
            setHeld(false);
            return false;
        default:
            return false;
        }
    }

signals:
    // The button is pressed by its key.
    void activated();
    void heldChanged();

private:
    bool key(QKeyEvent* event)
    {
        const int key = event->key();
        const bool space = key == Qt::Key_Space;
        if (!(space || key == Qt::Key_Return || key == Qt::Key_Enter) ||
            (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier || (m_item && !m_item->isEnabled()))
            return false;
        event->accept();
        if (event->isAutoRepeat())
            return true;
        const bool press = event->type() == QEvent::KeyPress;
        if (space && press) {
            setHeld(true);
        } else if (space && m_held) {
            setHeld(false);
            emit activated();
        } else if (!space && press) {
            emit activated();
        }
        return true;
    }

    void setHeld(bool held)
    {
        if (m_held == held)
            return;
        m_held = held;
        emit heldChanged();
    }

    QQuickItem* m_item = nullptr;
    bool m_held = false;
};

class ButtonKeys : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("ButtonKeys is an attached property.")
    QML_ATTACHED(ekhometron::ButtonKeysAttached)

public:
    static ButtonKeysAttached* qmlAttachedProperties(QObject* item) { return new ButtonKeysAttached(item); }
};

} // namespace ekhometron
