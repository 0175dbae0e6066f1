#pragma once

#include <QAccessible>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace ekhometron {

// Whether assistive technology is listening. Some screens build extra items
// only for a screen reader (a table's rows and cells, which the eye reads
// from a few long texts), so that nobody else pays for them.
class ScreenReader : public QObject, public QAccessible::ActivationObserver
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool active READ active NOTIFY activeChanged)

public:
    explicit ScreenReader(QObject* parent = nullptr)
        : QObject(parent)
    {
        QAccessible::installActivationObserver(this);
    }
    ~ScreenReader() override { QAccessible::removeActivationObserver(this); }

    bool active() const { return m_active; }

    void accessibilityActiveChanged(bool active) override
    {
        if (m_active == active)
            return;
        m_active = active;
        emit activeChanged();
    }

signals:
    void activeChanged();

private:
    bool m_active = QAccessible::isActive();
};

} // namespace ekhometron
