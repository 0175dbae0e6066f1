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

    static bool active() { return QAccessible::isActive(); }

    void accessibilityActiveChanged(bool) override { emit activeChanged(); }

signals:
    void activeChanged();
};

} // namespace ekhometron
