#include "router.h"

#include <QQuickItem>
#include <QtDebug>

#include <algorithm>

namespace ekhometron {

namespace {

const Router::Route* _findRoute(const QString& location)
{
    const auto it =
        std::find_if(Router::routeTable.begin(), Router::routeTable.end(),
                     [&](const Router::Route& route) { return location == QLatin1String(route.location); });
    return it == Router::routeTable.end() ? nullptr : &*it;
}

} // namespace

Router::Router(QObject* parent)
    : QObject(parent)
{
}

QString Router::screen() const
{
    const Route* route = _findRoute(m_location);
    return route ? QString::fromLatin1(route->screen) : QString();
}

bool Router::navigateTo(const QString& location)
{
    const Route* route = _findRoute(location);
    if (!route) {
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
