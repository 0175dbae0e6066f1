#pragma once

#include "record.h"
#include "screen_fields.h"
#include "utf8.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace ekhometron {

// What every calculator screen's C++ side shares: the page owns one, its
// fields write their texts into it by name (the names of the state's table
// of fields), it calls calculate() when "Рассчитать" is pressed and reads the
// result texts, which all notify through changed().
// A calculator names it with its namespace, `public ekhometron::ScreenCalculator`:
// Qt 6.4's type registrar looks a base class up by the name as written, and
// without the namespace QML would not see calculate() and changed().
class ScreenCalculator : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the base of the calculators, each made inside its page")
    // The screen's fields, in the order the calculation reads them.
    Q_PROPERTY(QStringList fieldNames READ fieldNames CONSTANT)
    // The last calculation as plain text, for "Копировать расчёт".
    Q_PROPERTY(QString record READ record NOTIFY changed)

public:
    using QObject::QObject;

    // The operator's text in the screen's field `name`; a name the screen
    // does not have is a fault of the page, and said so.
    Q_INVOKABLE void setFieldText(const QString& name, const QString& text);
    QStringList fieldNames();

    // Runs the screen's core calculation, then tells the page to read again.
    Q_INVOKABLE void calculate();

    // The record of the last calculation: its inputs as stored, not as the
    // fields hold them now, and the screen's own result lines.
    QString record() const { return toQString(joinRecord(recordLines())); }

signals:
    void changed();

protected:
    virtual void run() = 0;
    virtual RecordLines recordLines() const = 0;
    // The state's fields with their texts: fieldTexts(m_state).
    virtual std::vector<FieldTextRef> fieldTexts() = 0;
};

} // namespace ekhometron
