/*
 * Connects a QML page to a Zamenasop2PageState, which holds both the typed texts and the outcome
 * of the last calculation. Input passes through as plain text, with no check at this level;
 * calculate() hands control to the core and then announces all eight results with a single signal.
 * Two of these are flags that tell the page whether the coefficient and the sentence are to be
 * seen.
 */
#pragma once

#include "core/zamenasop2.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace ekhometron {

// The available-notch screen's state, owned by its page: the fields' texts
// go in, calculate() runs the core, the result texts come out.
class Zamenasop2State : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString equivAreaText READ equivAreaText WRITE setEquivAreaText)
    Q_PROPERTY(QString angleText READ angleText WRITE setAngleText)
    Q_PROPERTY(QString hAvailText READ hAvailText WRITE setHAvailText)
    Q_PROPERTY(QString bAvailText READ bAvailText WRITE setBAvailText)
    Q_PROPERTY(bool coefficientShown READ coefficientShown NOTIFY changed)
    Q_PROPERTY(QString angleResult READ angleResult NOTIFY changed)
    Q_PROPERTY(QString coefficientResult READ coefficientResult NOTIFY changed)
    Q_PROPERTY(QString notchAreaFormula READ notchAreaFormula NOTIFY changed)
    Q_PROPERTY(QString dbFormula READ dbFormula NOTIFY changed)
    Q_PROPERTY(QString dbDiffResult READ dbDiffResult NOTIFY changed)
    Q_PROPERTY(bool sentenceShown READ sentenceShown NOTIFY changed)
    Q_PROPERTY(QString sentence READ sentence NOTIFY changed)

public:
    using QObject::QObject;

    // QString and std::string are converted through UTF-8 in both directions, so letters and signs
    // outside ASCII survive the round trip.
    QString equivAreaText() const { return QString::fromStdString(m_state.equivAreaController); }
    QString angleText() const { return QString::fromStdString(m_state.angleController); }
    QString hAvailText() const { return QString::fromStdString(m_state.hAvailController); }
    QString bAvailText() const { return QString::fromStdString(m_state.bAvailController); }
    void setEquivAreaText(const QString& text) { m_state.equivAreaController = text.toStdString(); }
    void setAngleText(const QString& text) { m_state.angleController = text.toStdString(); }
    void setHAvailText(const QString& text) { m_state.hAvailController = text.toStdString(); }
    void setBAvailText(const QString& text) { m_state.bAvailController = text.toStdString(); }

    // Shares the changed() signal with the coefficient texts, so the block's visibility and its
    // contents are refreshed by the same emit.
    bool coefficientShown() const { return m_state.coefficientShown(); }
    QString angleResult() const { return QString::fromStdString(m_state.angleResultText()); }
    QString coefficientResult() const { return QString::fromStdString(m_state.coefficientResultText()); }
    QString notchAreaFormula() const { return QString::fromStdString(m_state.notchAreaFormulaText()); }
    QString dbFormula() const { return QString::fromStdString(m_state.dbFormulaText()); }
    QString dbDiffResult() const { return QString::fromStdString(m_state.dbDiffResultText()); }
    bool sentenceShown() const { return m_state.sentenceShown(); }
    QString sentence() const { return QString::fromStdString(m_state.sentenceText()); }

    Q_INVOKABLE void calculate()
    {
        // Has to run before the emit: a binding woken earlier would read the previous results and
        // get no second signal to correct it.
        m_state.calculate();
        emit changed();
    }

signals:
    // Carries no values and does not say which result moved; it is emitted after every calculate()
    // call, even if the results came out the same.
    void changed();

private:
    Zamenasop2PageState m_state;
};

} // namespace ekhometron
