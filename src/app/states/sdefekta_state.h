/*
 * Lets QML drive an SdefektaPageState: the setters store the typed text in it unparsed,
 * calculate() works on that text, and one changed() signal makes the bindings read both results
 * again. The getters keep no copy here, so what they return follows the core's state at the moment
 * of reading.
 */
#pragma once

#include "core/sdefekta.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace ekhometron {

// The defect-area screen's state, owned by its page: the fields' texts go in,
// calculate() runs the core, the result texts come out.
class SdefektaState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString areaText READ areaText WRITE setAreaText)
    Q_PROPERTY(QString differenceText READ differenceText WRITE setDifferenceText)
    Q_PROPERTY(QString substitution READ substitution NOTIFY changed)
    Q_PROPERTY(QString detectedAreaResult READ detectedAreaResult NOTIFY changed)

public:
    using QObject::QObject;

    QString areaText() const { return QString::fromStdString(m_state.areaController); }
    QString differenceText() const { return QString::fromStdString(m_state.differenceController); }
    void setAreaText(const QString& text) { m_state.areaController = text.toStdString(); }
    void setDifferenceText(const QString& text) { m_state.differenceController = text.toStdString(); }

    QString substitution() const { return QString::fromStdString(m_state.substitutionText()); }
    QString detectedAreaResult() const { return QString::fromStdString(m_state.detectedAreaResultText()); }

    Q_INVOKABLE void calculate()
    {
        m_state.calculate();
        // Comes after the core has finished, because directly connected bindings read the results
        // again while the signal is being emitted.
        emit changed();
    }

signals:
    void changed();

private:
    SdefektaPageState m_state;
};

} // namespace ekhometron
