#include "button_keys.h"

#include <QGuiApplication>

#if QT_CONFIG(xcb)
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#endif

namespace ekhometron {

ButtonKeysAttached::ButtonKeysAttached(QObject* item)
    : QObject(item)
    , m_item(qobject_cast<QQuickItem*>(item))
{
    item->installEventFilter(this);
}

bool ButtonKeysAttached::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return key(static_cast<QKeyEvent*>(event));
    case QEvent::FocusOut:
        setHeldKey(0);
        return false;
    default:
        return false;
    }
}

bool ButtonKeysAttached::key(QKeyEvent* event)
{
    const int key = event->key();
    if (!(key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) ||
        (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier || (m_item && !m_item->isEnabled()))
        return false;
    event->accept();
    if (event->isAutoRepeat())
        return true;
    if (event->type() == QEvent::KeyPress) {
        // Held already: a repeat, unmarked where the window system sends
        // only presses while a key is held, or where its release was not
        // taken for the key's lifting (below).
        if (m_heldKey != 0)
            return true;
        // The press of a repeat whose release came as the key was lifted,
        // and so pressed the button: a repeat's release and press carry the
        // same time (which is how Qt tells them on X11).
        if (m_liftedTime != 0 && event->nativeScanCode() == m_liftedScanCode &&
            event->timestamp() == m_liftedTime)
            return true;
        setHeldKey(key);
        return true;
    }
    // The release of a press this button did not have (the key came with
    // the focus, or is not the one that holds it) presses nothing.
    if (key != m_heldKey)
        return true;
    // Still down: a repeat's release, unmarked.
    if (heldKeyIsDown(*event))
        return true;
    setHeldKey(0);
    m_liftedScanCode = event->nativeScanCode();
    m_liftedTime = m_liftedScanCode != 0 ? event->timestamp() : 0;
    emit activated();
    return true;
}

void ButtonKeysAttached::setHeldKey(int key)
{
    if (m_heldKey == key)
        return;
    const bool wasHeld = held();
    m_heldKey = key;
    if (held() != wasHeld)
        emit heldChanged();
}

bool heldKeyIsDown(const QKeyEvent& event)
{
#if QT_CONFIG(xcb)
    // The server's map of the keys that are down stays as it is while a key
    // repeats; one round trip.
    const quint32 code = event.nativeScanCode();
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || code == 0 || code > 255)
        return false;
    xcb_connection_t* connection = x11->connection();
    const std::unique_ptr<xcb_query_keymap_reply_t, decltype(&std::free)> keys(
        xcb_query_keymap_reply(connection, xcb_query_keymap(connection), nullptr), &std::free);
    return keys && ((keys->keys[code / 8] >> (code % 8)) & 1) != 0;
#else
    Q_UNUSED(event);
    return false;
#endif
}

} // namespace ekhometron
