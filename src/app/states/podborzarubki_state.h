#pragma once

#include "core/podborzarubki.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <string>
#include <vector>

namespace ekhometron {

// The notch-size screen's state, owned by its page: the fields' texts and the
// drop-down's choice go in, calculate() runs the core, the result line and
// the table's rows come out.
class PodborZarubkiState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString equivAreaText READ equivAreaText WRITE setEquivAreaText)
    Q_PROPERTY(QString stepText READ stepText WRITE setStepText)
    Q_PROPERTY(QString initialStepText READ initialStepText CONSTANT)
    Q_PROPERTY(QString angleText READ angleText WRITE setAngleText)
    Q_PROPERTY(QStringList stepLabels READ stepLabels CONSTANT)
    Q_PROPERTY(QString resultLine READ resultLine NOTIFY changed)
    Q_PROPERTY(QStringList widths READ widths NOTIFY changed)
    Q_PROPERTY(QStringList heights READ heights NOTIFY changed)

public:
    using QObject::QObject;

    QString equivAreaText() const { return QString::fromStdString(m_state.equivAreaController); }
    QString stepText() const { return QString::fromStdString(m_state.stepController); }
    QString angleText() const { return QString::fromStdString(m_state.angleController); }
    void setEquivAreaText(const QString& text) { m_state.equivAreaController = text.toStdString(); }
    void setStepText(const QString& text) { m_state.stepController = text.toStdString(); }
    void setAngleText(const QString& text) { m_state.angleController = text.toStdString(); }

    // What the drop-down's field shows before anything is typed or chosen.
    QString initialStepText() const
    {
        return QString::fromStdString(PodborZarubkiPageState{}.stepController);
    }

    // The drop-down's entries, in the order of the width steps.
    QStringList stepLabels() const
    {
        QStringList labels;
        for (ShagiLabel member : shagiLabels)
            labels.append(
                QString::fromUtf8(label(member).data(), static_cast<qsizetype>(label(member).size())));
        return labels;
    }

    QString resultLine() const { return QString::fromStdString(m_state.resultLineText()); }
    QStringList widths() const { return m_widths; }
    QStringList heights() const { return m_heights; }

    // The drop-down reports a choice (an entry's index) or none (-1); the
    // screen is not calculated.
    Q_INVOKABLE void selectStep(int index)
    {
        if (index >= 0 && index < static_cast<int>(shagiLabels.size()))
            m_state.selectStep(shagiLabels[static_cast<std::size_t>(index)]);
        else
            m_state.selectStep(std::nullopt);
    }

    Q_INVOKABLE void calculate()
    {
        m_state.calculate();
        // Kept as lists: the table reads them row by row.
        m_widths = toStringList(m_state.widthTexts());
        m_heights = toStringList(m_state.heightTexts());
        emit changed();
    }

signals:
    void changed();

private:
    static QStringList toStringList(const std::vector<std::string>& texts)
    {
        QStringList list;
        list.reserve(static_cast<qsizetype>(texts.size()));
        for (const std::string& text : texts)
            list.append(QString::fromStdString(text));
        return list;
    }

    PodborZarubkiPageState m_state;
    QStringList m_widths;
    QStringList m_heights;
};

} // namespace ekhometron
