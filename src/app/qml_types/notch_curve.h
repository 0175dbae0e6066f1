#pragma once

#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace ekhometron {

// The curve of the notch coefficient N over the probe angles it is defined
// for, drawn from notchCoefficient() itself, with its axes and grid, and the
// point of the last calculation with guide lines to both axes. Painted into
// an image, so that every scene graph shows the same pixels.
class NotchCurve : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    // Whether the last calculation's angle lies on the curve; only then is
    // the point marked.
    Q_PROPERTY(bool pointShown READ pointShown WRITE setPointShown NOTIFY pointChanged)
    Q_PROPERTY(double angle READ angle WRITE setAngle NOTIFY pointChanged)
    Q_PROPERTY(double coefficient READ coefficient WRITE setCoefficient NOTIFY pointChanged)
    // The two values as the screen's results show them, written beside the point.
    Q_PROPERTY(QString angleText READ angleText WRITE setAngleText NOTIFY pointChanged)
    Q_PROPERTY(QString coefficientText READ coefficientText WRITE setCoefficientText NOTIFY pointChanged)

public:
    explicit NotchCurve(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

    bool pointShown() const { return m_pointShown; }
    double angle() const { return m_angle; }
    double coefficient() const { return m_coefficient; }
    QString angleText() const { return m_angleText; }
    QString coefficientText() const { return m_coefficientText; }
    void setPointShown(bool shown);
    void setAngle(double angle);
    void setCoefficient(double coefficient);
    void setAngleText(const QString& text);
    void setCoefficientText(const QString& text);

    // The plotted ranges: the angle axis runs over whole 5-degree marks
    // around the curve, N from 0 to just above its largest value.
    static constexpr double firstAngle = 35;
    static constexpr double lastAngle = 75;
    static constexpr double angleMark = 5;
    static constexpr double largestN = 2.6;
    static constexpr double nMark = 0.5;

signals:
    void pointChanged();

private:
    QRectF plotArea() const;
    QPointF toItem(double angle, double n) const;

    bool m_pointShown = false;
    double m_angle = 0;
    double m_coefficient = 0;
    QString m_angleText;
    QString m_coefficientText;
};

} // namespace ekhometron
