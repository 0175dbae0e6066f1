#pragma once

#include "coefficient_block.h"
#include "curve_point.h"
#include "decibels.h"
#include "utf8.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace ekhometron {

// The result groups that more than one screen shows, as QML value types:
// each made from the core's own struct, so that a screen hands the group on
// whole and no calculator repeats its parts.

// The coefficient block: "Углу [45 °] соответствует коэффициент [1.68]" over
// the figure it is read from.
class CoefficientReading
{
    Q_GADGET
    QML_VALUE_TYPE(coefficientReading)
    Q_PROPERTY(bool shown MEMBER shown)
    Q_PROPERTY(QString lead MEMBER lead)
    Q_PROPERTY(QString angleText MEMBER angleText)
    Q_PROPERTY(QString verb MEMBER verb)
    Q_PROPERTY(QString noun MEMBER noun)
    Q_PROPERTY(QString coefficientText MEMBER coefficientText)
    Q_PROPERTY(QString source MEMBER source)

public:
    CoefficientReading() = default;
    explicit CoefficientReading(const CoefficientBlock& block)
        : shown(block.shown())
        , lead(toQString(block.leadText()))
        , angleText(toQString(block.angleText()))
        , verb(toQString(CoefficientBlock::verb))
        , noun(toQString(CoefficientBlock::noun))
        , coefficientText(toQString(block.coefficientText()))
        , source(toQString(CoefficientBlock::source))
    {
    }

    bool shown = false;
    QString lead;
    QString angleText;
    QString verb;
    QString noun;
    QString coefficientText;
    QString source;
};

// The last calculation's point on the coefficient curve.
class CurveReading
{
    Q_GADGET
    QML_VALUE_TYPE(curveReading)
    Q_PROPERTY(bool shown MEMBER shown)
    Q_PROPERTY(double angle MEMBER angle)
    Q_PROPERTY(double coefficient MEMBER coefficient)
    Q_PROPERTY(QString angleText MEMBER angleText)
    Q_PROPERTY(QString coefficientText MEMBER coefficientText)

public:
    CurveReading() = default;
    explicit CurveReading(const CurvePoint& point)
        : shown(point.shown)
        , angle(point.angle)
        , coefficient(point.coefficient)
        , angleText(toQString(point.angleText))
        , coefficientText(toQString(point.coefficientText))
    {
    }

    bool shown = false;
    double angle = 0;
    double coefficient = 0;
    QString angleText;
    QString coefficientText;
};

// A sensitivity screen's decibels in their box and the sentence under them.
class DecibelReading
{
    Q_GADGET
    QML_VALUE_TYPE(decibelReading)
    Q_PROPERTY(QString result MEMBER result)
    Q_PROPERTY(bool sentenceShown MEMBER sentenceShown)
    Q_PROPERTY(QString sentence MEMBER sentence)

public:
    DecibelReading() = default;
    explicit DecibelReading(const SensitivityChange& change)
        : result(toQString(change.resultText()))
        , sentenceShown(change.sentenceShown())
        , sentence(toQString(change.sentence()))
    {
    }

    QString result;
    bool sentenceShown = false;
    QString sentence;
};

} // namespace ekhometron
