#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace ekhometron {

// Whether the operator's last press was a touch: a screen opened by a touch
// leaves its fields unfocused, so that no on-screen keyboard covers it
// uninvited; one opened with the keyboard or the mouse puts the focus in its
// first field. It watches the events the windows receive from the system.
class LastInput : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool touch READ touch NOTIFY touchChanged)

public:
    explicit LastInput(QObject* parent = nullptr)
        : QObject(parent)
    {
        if (QCoreApplication* app = QCoreApplication::instance())
            app->installEventFilter(this);
    }

    bool touch() const { return m_touch; }

    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (!receiver->isWindowType())
            return false;
        switch (event->type()) {
        case QEvent::TouchBegin:
            setTouch(true);
            break;
        case QEvent::MouseButtonPress:
            // A press the system made of a touch is the touch's.
            setTouch(static_cast<QMouseEvent*>(event)->source() != Qt::MouseEventNotSynthesized);
            break;
        case QEvent::KeyPress:
            setTouch(false);
            break;
        default:
            break;
        }
        return false;
    }

signals:
    void touchChanged();

private:
    void setTouch(bool touch)
    {
        if (m_touch == touch)
            return;
        m_touch = touch;
        emit touchChanged();
    }

    bool m_touch = false;
};

} // namespace ekhometron
