#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace ekhometron {

// What every calculator screen's C++ side shares: the page owns one, binds
// the fields' texts to its properties, calls calculate() when "Рассчитать"
// is pressed and reads the result texts, which all notify through changed().
// A calculator names it with its namespace, `public ekhometron::ScreenCalculator`:
// Qt 6.4's type registrar looks a base class up by the name as written, and
// without the namespace QML would not see calculate() and changed().
class ScreenCalculator : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    using QObject::QObject;

    // Runs the screen's core calculation, then tells the page to read again.
    Q_INVOKABLE void calculate();

signals:
    void changed();

protected:
    virtual void run() = 0;
};

} // namespace ekhometron
