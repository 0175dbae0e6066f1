#pragma once

#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace ekhometron {

// The keys that press a button, for every button of ours, the menu's and the
// calculators': Space, Return and Enter hold it down (it shows as pressed)
// and press it on their release, as Qt Quick Controls' buttons take Space
// (qquickabstractbutton.cpp, Qt 6.4.2) and a desktop's buttons every key
// that presses them. So the release of a key that leaves a screen is spent
// on the button that left, and a button only takes the release of a press it
// had itself.
//
// A key held down presses once. Its repeats are a release and a press each
// (on X11 and Windows alike), where Qt Quick Controls' buttons would be
// clicked by every one. Qt marks them as repeats on Windows, but on X11 only
// when the repeat's press has reached the program by the time Qt takes its
// release, which on a busy machine it often has not; so a release that the
// window system says is not a repeat is taken as the key's lifting only when
// the key is up (heldKeyIsDown()).
class ButtonKeysAttached : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    // A key that presses the button is held down on it.
    Q_PROPERTY(bool held READ held NOTIFY heldChanged)

public:
    explicit ButtonKeysAttached(QObject* item);

    bool held() const { return m_heldKey != 0; }

    bool eventFilter(QObject*, QEvent* event) override;

signals:
    // The button is pressed by its key.
    void activated();
    void heldChanged();

private:
    bool key(QKeyEvent* event);
    void setHeldKey(int key);

    QQuickItem* m_item = nullptr;
    // The key that holds the button down, 0 for none.
    int m_heldKey = 0;
    // The window system's key and time of the release that last pressed the
    // button; 0 for none.
    quint32 m_liftedScanCode = 0;
    quint64 m_liftedTime = 0;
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

// Whether the key of this event is down on the keyboard now, as the window
// system knows it; false where it cannot say: for an event no window system
// sent, or on a window system other than X11, where the repeats come marked.
bool heldKeyIsDown(const QKeyEvent& event);

} // namespace ekhometron
