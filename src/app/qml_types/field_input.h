#pragma once

#include <QObject>
#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlengine.h>
#include <QtQml/qqmlregistration.h>

namespace ekhometron {

// Which of its screen's fields an input types into, by the name the state's
// table of fields gives it, and whether the last calculation stopped at it
// because its text cannot be read. The screen's frame finds the input by
// that name when the calculator says a calculation stopped (inputNamed()),
// so that a field, whatever its kind and on whichever screen, is marked and
// takes the focus without a line in its page. Typed, as CopyOffer is, so
// that no item has to carry a property of an agreed name for it.
class FieldInputAttached : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    // The field's name in its calculator; empty for an input of no field.
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    // The last calculation stopped here; the input clears it once its text
    // changes.
    Q_PROPERTY(bool unreadable READ unreadable WRITE setUnreadable NOTIFY unreadableChanged)

public:
    explicit FieldInputAttached(QObject* owner)
        : QObject(owner)
    {
    }

    QString name() const { return m_name; }
    void setName(const QString& name)
    {
        if (name == m_name)
            return;
        m_name = name;
        emit nameChanged();
    }

    bool unreadable() const { return m_unreadable; }
    void setUnreadable(bool unreadable)
    {
        if (unreadable == m_unreadable)
            return;
        m_unreadable = unreadable;
        emit unreadableChanged();
    }

    // The input of the field `name` among the items under the owner (a
    // screen's frame), depth first; null where there is none.
    Q_INVOKABLE QQuickItem* inputNamed(const QString& name) const;

signals:
    void nameChanged();
    void unreadableChanged();

private:
    QString m_name;
    bool m_unreadable = false;
};

class FieldInput : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("FieldInput is an attached property.")
    QML_ATTACHED(ekhometron::FieldInputAttached)

public:
    static FieldInputAttached* qmlAttachedProperties(QObject* owner) { return new FieldInputAttached(owner); }
};

namespace detail {

inline QQuickItem* inputNamedUnder(QQuickItem* item, const QString& name)
{
    for (QQuickItem* child : item->childItems()) {
        const auto* input =
            qobject_cast<FieldInputAttached*>(qmlAttachedPropertiesObject<FieldInput>(child, false));
        if (input && input->name() == name)
            return child;
        if (QQuickItem* found = inputNamedUnder(child, name))
            return found;
    }
    return nullptr;
}

} // namespace detail

inline QQuickItem* FieldInputAttached::inputNamed(const QString& name) const
{
    auto* owner = qobject_cast<QQuickItem*>(parent());
    return owner && !name.isEmpty() ? detail::inputNamedUnder(owner, name) : nullptr;
}

} // namespace ekhometron
