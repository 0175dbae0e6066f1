#pragma once

#include "core/snellius.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace ekhometron {

// The Snell's-law screen's state, owned by its page: the fields' texts go in,
// calculate() runs the core, the result texts come out. The velocity table is
// the same on every visit.
class SnelliusState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString v1Text READ v1Text WRITE setV1Text)
    Q_PROPERTY(QString v2Text READ v2Text WRITE setV2Text)
    Q_PROPERTY(QString alpha1Text READ alpha1Text WRITE setAlpha1Text)
    Q_PROPERTY(QString substitution READ substitution NOTIFY changed)
    Q_PROPERTY(QString alpha2Result READ alpha2Result NOTIFY changed)
    // One list of three cell texts per table row, in the table's order.
    Q_PROPERTY(QVariantList velocityRows READ velocityRows CONSTANT)

public:
    using QObject::QObject;

    QString v1Text() const { return QString::fromStdString(m_state.v1Controller); }
    QString v2Text() const { return QString::fromStdString(m_state.v2Controller); }
    QString alpha1Text() const { return QString::fromStdString(m_state.alpha1Controller); }
    void setV1Text(const QString& text) { m_state.v1Controller = text.toStdString(); }
    void setV2Text(const QString& text) { m_state.v2Controller = text.toStdString(); }
    void setAlpha1Text(const QString& text) { m_state.alpha1Controller = text.toStdString(); }

    QString substitution() const { return QString::fromStdString(m_state.substitutionText()); }
    QString alpha2Result() const { return QString::fromStdString(m_state.alpha2ResultText()); }

    static QVariantList velocityRows()
    {
        QVariantList rows;
        for (const VelocityTableRow& row : velocityTable) {
            rows.append(QStringList{fromUtf8(row.material), fromUtf8(row.longitudinal), fromUtf8(row.shear)});
        }
        return rows;
    }

    Q_INVOKABLE void calculate()
    {
        m_state.calculate();
        emit changed();
    }

signals:
    void changed();

private:
    static QString fromUtf8(std::string_view text)
    {
        return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    }

    SnelliusPageState m_state;
};

} // namespace ekhometron
