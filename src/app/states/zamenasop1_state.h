/*
 * Exposes a Zamenasop1PageState to QML as four writable texts and six read-only results. A page
 * writes the texts, calls calculate(), and the changed() signal that follows sends its bindings
 * back to the result getters, which ask the core anew. Writing a text alone refreshes nothing on
 * the page.
 */
#pragma once

#include "core/zamenasop1.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace ekhometron {

// The non-conforming-notch screen's state, owned by its page: the fields'
// texts go in, calculate() runs the core, the result texts come out.
class Zamenasop1State : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString hNormText READ hNormText WRITE setHNormText)
    Q_PROPERTY(QString bNormText READ bNormText WRITE setBNormText)
    Q_PROPERTY(QString hAvailText READ hAvailText WRITE setHAvailText)
    Q_PROPERTY(QString bAvailText READ bAvailText WRITE setBAvailText)
    Q_PROPERTY(QString ratioFormula READ ratioFormula NOTIFY changed)
    Q_PROPERTY(QString areaRatioFormula READ areaRatioFormula NOTIFY changed)
    Q_PROPERTY(QString lgRatioFormula READ lgRatioFormula NOTIFY changed)
    Q_PROPERTY(QString dbDiffResult READ dbDiffResult NOTIFY changed)
    Q_PROPERTY(bool sentenceShown READ sentenceShown NOTIFY changed)
    Q_PROPERTY(QString sentence READ sentence NOTIFY changed)

public:
    using QObject::QObject;

    QString hNormText() const { return QString::fromStdString(m_state.hNormController); }
    QString bNormText() const { return QString::fromStdString(m_state.bNormController); }
    QString hAvailText() const { return QString::fromStdString(m_state.hAvailController); }
    QString bAvailText() const { return QString::fromStdString(m_state.bAvailController); }
    // The setters emit no signal, since the input properties declare no NOTIFY: a text changed
    // from C++ would not reach a QML field bound to it.
    void setHNormText(const QString& text) { m_state.hNormController = text.toStdString(); }
    void setBNormText(const QString& text) { m_state.bNormController = text.toStdString(); }
    void setHAvailText(const QString& text) { m_state.hAvailController = text.toStdString(); }
    void setBAvailText(const QString& text) { m_state.bAvailController = text.toStdString(); }

    QString ratioFormula() const { return QString::fromStdString(m_state.ratioFormulaText()); }
    QString areaRatioFormula() const { return QString::fromStdString(m_state.areaRatioFormulaText()); }
    QString lgRatioFormula() const { return QString::fromStdString(m_state.lgRatioFormulaText()); }
    QString dbDiffResult() const { return QString::fromStdString(m_state.dbDiffResultText()); }
    // The flag and the text are separate properties, and sentence() does not test the flag, so a
    // page has to check it before showing the text.
    bool sentenceShown() const { return m_state.sentenceShown(); }
    QString sentence() const { return QString::fromStdString(m_state.sentenceText()); }

    Q_INVOKABLE void calculate()
    {
        m_state.calculate();
        emit changed();
    }

signals:
    void changed();

private:
    // Held by value, so the texts and results live exactly as long as this object.
    Zamenasop1PageState m_state;
};

} // namespace ekhometron
