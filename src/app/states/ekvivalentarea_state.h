/*
 * Lets QML drive the equivalent-area calculation held in EkvivalentareaPageState, converting
 * between QString and UTF-8 standard strings on the way. Writing a field only stores its text; the
 * results are announced when calculate() has run and emits changed(), the one signal shared by all
 * the result properties.
 */
#pragma once

#include "core/ekvivalentarea.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace ekhometron {

// The equivalent-area screen's state, owned by its page: the fields' texts go
// in, calculate() runs the core, the result texts come out.
class EkvivalentareaState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString widthText READ widthText WRITE setWidthText)
    Q_PROPERTY(QString heightText READ heightText WRITE setHeightText)
    Q_PROPERTY(QString angleText READ angleText WRITE setAngleText)
    Q_PROPERTY(bool coefficientShown READ coefficientShown NOTIFY changed)
    Q_PROPERTY(QString angleResult READ angleResult NOTIFY changed)
    Q_PROPERTY(QString coefficientResult READ coefficientResult NOTIFY changed)
    Q_PROPERTY(QString formula READ formula NOTIFY changed)
    Q_PROPERTY(QString areaResult READ areaResult NOTIFY changed)

public:
    using QObject::QObject;

    QString widthText() const { return QString::fromStdString(m_state.widthController); }
    QString heightText() const { return QString::fromStdString(m_state.heightController); }
    QString angleText() const { return QString::fromStdString(m_state.angleController); }
    // The text is stored as typed, with no parsing and no signal, so an edit alone makes no
    // binding read the results again.
    void setWidthText(const QString& text) { m_state.widthController = text.toStdString(); }
    void setHeightText(const QString& text) { m_state.heightController = text.toStdString(); }
    void setAngleText(const QString& text) { m_state.angleController = text.toStdString(); }

    bool coefficientShown() const { return m_state.coefficientShown(); }
    // The result getters keep no copy here: each read asks the core state for its text again.
    QString angleResult() const { return QString::fromStdString(m_state.angleResultText()); }
    QString coefficientResult() const { return QString::fromStdString(m_state.coefficientResultText()); }
    QString formula() const { return QString::fromStdString(m_state.formulaText()); }
    QString areaResult() const { return QString::fromStdString(m_state.areaResultText()); }

    Q_INVOKABLE void calculate()
    {
        m_state.calculate();
        // Must follow the calculation, because bindings read the getters again while the signal is
        // being emitted. It is sent on every call, even when the results come out the same.
        emit changed();
    }

signals:
    void changed();

private:
    EkvivalentareaPageState m_state;
};

} // namespace ekhometron
