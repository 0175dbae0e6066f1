#include "screen_calculator.h"

#include "utf8.h"

#include <QtQml/qqmlinfo.h>

namespace ekhometron {

void ScreenCalculator::setFieldText(const QString& name, const QString& text)
{
    const std::string key = toStdString(name);
    for (const FieldTextRef& field : fieldTexts()) {
        if (field.name == key) {
            *field.text = toStdString(text);
            return;
        }
    }
    qmlWarning(this) << "no field named " << name;
}

QStringList ScreenCalculator::fieldNames()
{
    QStringList names;
    for (const FieldTextRef& field : fieldTexts())
        names.append(toQString(field.name));
    return names;
}

void ScreenCalculator::calculate()
{
    run();
    emit changed();
}

} // namespace ekhometron
