#include "notch_curve.h"

#include "notch_coefficient.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace ekhometron {

namespace {

const QColor panelColour(0xFF, 0xFF, 0xFF);
const QColor gridColour(0xC8, 0xD6, 0xDE);
const QColor axisColour(0x00, 0x00, 0x00);
const QColor curveColour(0x05, 0x62, 0xCC);
const QColor pointColour(0x03, 0x6A, 0x99);
constexpr int labelPixelSize = 12;
// Room for the tick labels left of and under the plot, and for the axis names.
constexpr double leftRoom = 34;
constexpr double bottomRoom = 34;
constexpr double topRoom = 22;
constexpr double rightRoom = 14;

QString markText(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

} // namespace

NotchCurve::NotchCurve(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &NotchCurve::pointChanged, this, &NotchCurve::geometryOrPointChanged);
    connect(this, &NotchCurve::pointChanged, this, [this] { update(); });
}

void NotchCurve::setPointShown(bool shown)
{
    if (m_pointShown == shown)
        return;
    m_pointShown = shown;
    emit pointChanged();
}

void NotchCurve::setAngle(double angle)
{
    if (m_angle == angle)
        return;
    m_angle = angle;
    emit pointChanged();
}

void NotchCurve::setCoefficient(double coefficient)
{
    if (m_coefficient == coefficient)
        return;
    m_coefficient = coefficient;
    emit pointChanged();
}

void NotchCurve::setAngleText(const QString& text)
{
    if (m_angleText == text)
        return;
    m_angleText = text;
    emit pointChanged();
}

void NotchCurve::setCoefficientText(const QString& text)
{
    if (m_coefficientText == text)
        return;
    m_coefficientText = text;
    emit pointChanged();
}

void NotchCurve::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        emit geometryOrPointChanged();
}

QRectF NotchCurve::plotArea() const
{
    return QRectF(leftRoom, topRoom, std::max(0.0, width() - leftRoom - rightRoom),
                  std::max(0.0, height() - topRoom - bottomRoom));
}

QPointF NotchCurve::toItem(double angle, double n) const
{
    const QRectF plot = plotArea();
    return {plot.left() + (angle - firstAngle) / (lastAngle - firstAngle) * plot.width(),
            plot.bottom() - n / largestN * plot.height()};
}

QPointF NotchCurve::pointPosition() const
{
    return toItem(m_angle, m_coefficient);
}

void NotchCurve::paint(QPainter* painter)
{
    const QRectF plot = plotArea();
    if (plot.width() <= 0 || plot.height() <= 0)
        return;
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setRenderHint(QPainter::TextAntialiasing, true);

    painter->setPen(Qt::NoPen);
    painter->setBrush(panelColour);
    painter->drawRoundedRect(QRectF(0.5, 0.5, width() - 1, height() - 1), 5, 5);

    QFont font = painter->font();
    font.setPixelSize(labelPixelSize);
    painter->setFont(font);
    const QFontMetricsF metrics(font);

    // Grid lines with their marks: every 5 degrees, every 0.5 of N.
    painter->setPen(QPen(gridColour, 1));
    for (double a = firstAngle; a <= lastAngle + 1e-9; a += angleMark) {
        const double x = std::round(toItem(a, 0).x()) + 0.5;
        painter->drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    }
    for (double n = 0; n <= largestN + 1e-9; n += nMark) {
        const double y = std::round(toItem(firstAngle, n).y()) + 0.5;
        painter->drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    }
    painter->setPen(axisColour);
    for (double a = firstAngle; a <= lastAngle + 1e-9; a += angleMark) {
        const QString text = markText(a, 0);
        const double x = toItem(a, 0).x();
        painter->drawText(QPointF(x - metrics.horizontalAdvance(text) / 2, plot.bottom() + 4 + metrics.ascent()),
                          text);
    }
    for (double n = 0; n <= largestN + 1e-9; n += nMark) {
        const QString text = markText(n, 1);
        const double y = toItem(firstAngle, n).y();
        painter->drawText(QPointF(plot.left() - 5 - metrics.horizontalAdvance(text),
                                  y + (metrics.ascent() - metrics.descent()) / 2),
                          text);
    }

    // The axes and their names.
    painter->setPen(QPen(axisColour, 1));
    const double left = std::round(plot.left()) + 0.5;
    const double bottom = std::round(plot.bottom()) + 0.5;
    painter->drawLine(QPointF(left, plot.top()), QPointF(left, bottom));
    painter->drawLine(QPointF(left, bottom), QPointF(plot.right(), bottom));
    const QString angleName = QStringLiteral("α, °");
    painter->drawText(QPointF(plot.right() - metrics.horizontalAdvance(angleName),
                              plot.bottom() + 6 + metrics.ascent() + metrics.height()),
                      angleName);
    painter->drawText(QPointF(plot.left() - 5 - metrics.horizontalAdvance(QStringLiteral("N")),
                              plot.top() - 8),
                      QStringLiteral("N"));

    // The curve, one sample per device pixel across its angles, each from the
    // coefficient function itself: its rounded steps show as they are.
    const double firstX = toItem(kFirstCurveAngle, 0).x();
    const double lastX = toItem(kLastCurveAngle, 0).x();
    const int samples = std::max(2, static_cast<int>(std::ceil(lastX - firstX)) + 1);
    QPainterPath curve;
    for (int i = 0; i < samples; ++i) {
        const double a = i + 1 == samples
                             ? kLastCurveAngle
                             : kFirstCurveAngle + (kLastCurveAngle - kFirstCurveAngle) * i / (samples - 1);
        const QPointF p = toItem(a, notchCoefficient(a));
        if (i == 0)
            curve.moveTo(p);
        else
            curve.lineTo(p);
    }
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(curveColour, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->drawPath(curve);

    if (!m_pointShown)
        return;
    // The last calculation: guide lines to both axes, the point, its values.
    const QPointF point = pointPosition();
    painter->setPen(QPen(pointColour, 1, Qt::DashLine));
    painter->drawLine(point, QPointF(point.x(), plot.bottom()));
    painter->drawLine(point, QPointF(plot.left(), point.y()));
    painter->setPen(Qt::NoPen);
    painter->setBrush(pointColour);
    painter->drawEllipse(point, 4.5, 4.5);

    QFont bold = font;
    bold.setBold(true);
    painter->setFont(bold);
    const QFontMetricsF boldMetrics(bold);
    const QString label = QStringLiteral("α = %1°, N = %2").arg(m_angleText, m_coefficientText);
    const double labelWidth = boldMetrics.horizontalAdvance(label);
    // Beside the point, on the side with room, above it unless too near the top.
    double x = point.x() + 8;
    if (x + labelWidth > width() - 2)
        x = point.x() - 8 - labelWidth;
    double y = point.y() - 8;
    if (y - boldMetrics.ascent() < 2)
        y = point.y() + 8 + boldMetrics.ascent();
    // On a pale patch, so that the curve and the grid never cross the text.
    QColor patch = panelColour;
    patch.setAlpha(220);
    painter->setPen(Qt::NoPen);
    painter->setBrush(patch);
    painter->drawRoundedRect(QRectF(x - 3, y - boldMetrics.ascent() - 2, labelWidth + 6, boldMetrics.height() + 4), 3, 3);
    painter->setPen(axisColour);
    painter->drawText(QPointF(x, y), label);
}

} // namespace ekhometron
