#pragma once

#include <QMetaMethod>
#include <QObject>
#include <QPointF>
#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlengine.h>
#include <QtQml/qqmlregistration.h>

namespace ekhometron {

// An offer to copy a shown text, made where the text stands (a right click,
// a held press) and answered by the nearest item around it that handles
// CopyOffer.offered, which shows the copy menu: a screen's frame. Typed, so
// that any new result that offers its text reaches the menu, and no item has
// to carry a property of an agreed name for it.
class CopyOfferAttached : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit CopyOfferAttached(QObject* owner)
        : QObject(owner)
    {
    }

    // Offers `text`, pointed at `point` of the owning item. False where no
    // item around it takes offers.
    Q_INVOKABLE bool offer(const QString& text, QPointF point);

signals:
    // `item` offers `text`, pointed at `point` of it.
    void offered(const QString& text, QQuickItem* item, QPointF point);

private:
    bool takesOffers() const
    {
        return isSignalConnected(QMetaMethod::fromSignal(&CopyOfferAttached::offered));
    }
};

class CopyOffer : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("CopyOffer is an attached property.")
    QML_ATTACHED(ekhometron::CopyOfferAttached)

public:
    static CopyOfferAttached* qmlAttachedProperties(QObject* owner) { return new CopyOfferAttached(owner); }
};

inline bool CopyOfferAttached::offer(const QString& text, QPointF point)
{
    auto* item = qobject_cast<QQuickItem*>(parent());
    for (QQuickItem* p = item ? item->parentItem() : nullptr; p; p = p->parentItem()) {
        auto* taker = qobject_cast<CopyOfferAttached*>(qmlAttachedPropertiesObject<CopyOffer>(p, false));
        if (taker && taker->takesOffers()) {
            emit taker->offered(text, item, point);
            return true;
        }
    }
    return false;
}

} // namespace ekhometron
