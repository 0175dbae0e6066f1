#include "screens.h"

#include "screen_list.h"
#include "utf8.h"

#include <QVariantMap>

#include <string>

namespace ekhometron {

namespace {

QVariantMap _entry(const ScreenEntry& screen)
{
    const auto number = static_cast<int>(&screen - screenList.data()) + 1;
    QVariantList example;
    for (const FieldText& typed : screen.example)
        example.append(QVariant(QVariantList{QString::fromUtf8(typed.field), QString::fromUtf8(typed.text)}));
    return {
        {QStringLiteral("number"), number},
        {QStringLiteral("route"), toQString(screen.route)},
        {QStringLiteral("page"), toQString(screen.page)},
        {QStringLiteral("calculator"), toQString(screen.calculator)},
        {QStringLiteral("section"), toQString(screen.section)},
        {QStringLiteral("key"), toQString(screen.key)},
        {QStringLiteral("label"),
         toQString(std::string(screen.label) + std::string(static_cast<std::size_t>(screen.padding), ' '))},
        {QStringLiteral("example"), example},
    };
}

} // namespace

QVariantList Screens::all()
{
    QVariantList list;
    for (const ScreenEntry& screen : screenList)
        list.append(_entry(screen));
    return list;
}

QVariantList Screens::inSection(const QString& section)
{
    QVariantList list;
    for (const ScreenEntry& screen : screenList)
        if (toQString(screen.section) == section)
            list.append(_entry(screen));
    return list;
}

} // namespace ekhometron
