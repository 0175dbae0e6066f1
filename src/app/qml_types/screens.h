#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace ekhometron {

// The list of calculator screens (src/screens.json) for QML: the menu's
// buttons and the tests that go over every screen read it. Each entry is a
// map of number (its place in the list, from 1), route, page, calculator,
// section, key ("" for none) and label (with the blanks that pad it on its
// button).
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
