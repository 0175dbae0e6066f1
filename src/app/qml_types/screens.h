#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace ekhometron {

// The list of calculator screens (src/screens.json) for QML: the menu's
// buttons and the tests that go over every screen read it. Each entry is a
// map of number (its place in the list, from 1), route, page, calculator,
// section, key ("" for none), label (with the blanks that pad it on its
// button) and example: the worked example, a list of [field, text] pairs in
// the order they are typed (a field starting with '@' is a drop-down's
// object name, and its text the index of the entry to choose).
class Screens : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QVariantList all READ all CONSTANT)

public:
    using QObject::QObject;

    static QVariantList all();
    // The screens of one section of the menu ("main", "further"), in order.
    Q_INVOKABLE static QVariantList inSection(const QString& section);
};

} // namespace ekhometron
