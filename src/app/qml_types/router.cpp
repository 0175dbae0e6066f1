#include "router.h"

#include "screen_list.h"
#include "utf8.h"

#include <QQuickItem>
#include <QtDebug>

#include <algorithm>
#include <optional>

namespace ekhometron {

namespace {

// The screen shown at a location: the menu at the root, else the page of the
// list's screen there; none for a location that is neither.
std::optional<QString> _screenAt(const QString& location)
{
    if (location == QLatin1String("/"))
        return QStringLiteral("MenuPage");
    const auto it = std::find_if(screenList.begin(), screenList.end(), [&](const ScreenEntry& screen) {
        return location == toQString(screen.route);
    });
    if (it == screenList.end())
        return std::nullopt;
    return toQString(it->page);
}

} // namespace

Router::Router(QObject* parent)
    : QObject(parent)
{
}

QString Router::screen() const
{
    return _screenAt(m_location).value_or(QString());
}

bool Router::navigateTo(const QString& location)
{
    if (!_screenAt(location)) {
        qWarning("Router: unknown location %s", qPrintable(location));
        return false;
    }
    if (location != m_location) {
        m_location = location;
        emit locationChanged();
    }
    return true;
}

RouterAttached* Router::qmlAttachedProperties(QObject* object)
{
    return new RouterAttached(object);
}

RouterAttached::RouterAttached(QObject* attachee)
    : QObject(attachee)
{
}

bool RouterAttached::navigateTo(const QString& location)
{
    Router* router = findRouter();
    if (!router) {
        qWarning("Router: no router above the calling item");
        return false;
    }
    return router->navigateTo(location);
}

Router* RouterAttached::findRouter() const
{
    // The router is a plain child object of MyApp; walk up the visual tree
    // from the calling item until an ancestor owns one.
    for (QObject* object = parent(); object;) {
        if (auto* router = object->findChild<Router*>(QString(), Qt::FindDirectChildrenOnly))
            return router;
        if (auto* item = qobject_cast<QQuickItem*>(object))
            object = item->parentItem() ? static_cast<QObject*>(item->parentItem()) : item->parent();
        else
            object = object->parent();
    }
    return nullptr;
}

} // namespace ekhometron
