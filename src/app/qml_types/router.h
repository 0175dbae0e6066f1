#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace ekhometron {

class RouterAttached;

// The application's only router: it holds the current location and the
// route table. Every move between screens goes through navigateTo(), which
// replaces the current location; MyApp turns the location into the page stack.
class Router : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_ATTACHED(ekhometron::RouterAttached)
    Q_PROPERTY(QString location READ location NOTIFY locationChanged)
    Q_PROPERTY(QString screen READ screen NOTIFY locationChanged)

public:
    // The route table is the root, "/" for the menu, and the list of
    // screens (screen_list.h).
    explicit Router(QObject* parent = nullptr);

    QString location() const { return m_location; }
    // The name of the screen shown at the current location.
    QString screen() const;

    // Goes to one of the table's locations, replacing the current one. An
    // unknown location changes nothing and returns false.
    Q_INVOKABLE bool navigateTo(const QString& location);

    static RouterAttached* qmlAttachedProperties(QObject* object);

signals:
    void locationChanged();

private:
    QString m_location = QStringLiteral("/");
};

// `Router.navigateTo(location)` from any item below MyApp: the item finds the
// router through its place in the item tree, so no global and no context
// property is needed.
class RouterAttached : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit RouterAttached(QObject* attachee);

    Q_INVOKABLE bool navigateTo(const QString& location);

private:
    Router* findRouter() const;
};

} // namespace ekhometron
