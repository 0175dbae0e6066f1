#include "notch_curve.h"

#include "notch_coefficient.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <limits>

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

// Where the marked point's label goes: beside the point, above it or below
// it, to its right, its left or over it, wherever the curve leaves room
// (clear of it by a pixel or two), within `room`; the nearest such place
// wins, ties in that order. Below the point it keeps off the guide line that
// runs down to the angle axis; the one to the N axis runs left at the
// point's height, which no place above or below reaches.
QRectF labelPatch(QPointF point, QSizeF size, double descent, const QRectF& room, const QList<QPointF>& curve)
{
    constexpr double sideGap = 5;   // from the point's centre to the patch's side
    constexpr double belowGap = 6;  // from the point's centre to the patch's top
    constexpr double clearance = 2; // from the curve's centre line
    constexpr double overPenalty = 20;
    const double aboveGap = 6 - descent;

    struct Span
    {
        double left;
        double penalty;
    };
    const Span spans[] = {{point.x() + sideGap, 0},
                          {point.x() - sideGap - size.width(), 0},
                          {point.x() - size.width() / 2, overPenalty}};
    QRectF best;
    if (size.width() > room.width() || size.height() > room.height())
        return QRectF(point.x() + sideGap, point.y() - aboveGap - size.height(), size.width(), size.height());
    double bestScore = std::numeric_limits<double>::infinity();
    for (const bool above : {true, false}) {
        for (const Span& span : spans) {
            const double l = std::clamp(span.left, room.left(), room.right() - size.width());
            const double r = l + size.width();
            // Below the point the patch stays wholly beside its guide line.
            if (!above && l < point.x() + sideGap && r > point.x() - sideGap)
                continue;
            double highest = std::numeric_limits<double>::infinity();
            double lowest = -highest;
            for (qsizetype i = 0; i + 1 < curve.size(); ++i) {
                const QPointF& from = curve.at(i);
                const QPointF& to = curve.at(i + 1);
                if (std::max(from.x(), to.x()) < l - clearance || std::min(from.x(), to.x()) > r + clearance)
                    continue;
                highest = std::min({highest, from.y(), to.y()});
                lowest = std::max({lowest, from.y(), to.y()});
            }
            const double top = above ? std::min(point.y() - aboveGap, highest - clearance) - size.height()
                                     : std::max(point.y() + belowGap, lowest + clearance);
            const QRectF place(l, top, size.width(), size.height());
            if (place.left() < room.left() - 1e-9 || place.right() > room.right() + 1e-9 ||
                place.top() < room.top() || place.bottom() > room.bottom())
                continue;
            const double dx = std::max({0.0, place.left() - point.x(), point.x() - place.right()});
            const double dy = std::max({0.0, place.top() - point.y(), point.y() - place.bottom()});
            const double score = std::hypot(dx, dy) + span.penalty;
            if (score < bestScore - 1e-9) {
                bestScore = score;
                best = place;
            }
        }
    }
    // No room anywhere (a window far narrower than any screen has): above
    // the point to its right.
    if (best.isNull())
        best = QRectF(point.x() + sideGap, point.y() - aboveGap - size.height(), size.width(), size.height());
    return best;
}

} // namespace

NotchCurve::NotchCurve(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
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
        painter->drawText(
            QPointF(x - metrics.horizontalAdvance(text) / 2, plot.bottom() + 4 + metrics.ascent()), text);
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
    painter->drawText(
        QPointF(plot.left() - 5 - metrics.horizontalAdvance(QStringLiteral("N")), plot.top() - 8),
        QStringLiteral("N"));

    // The curve, one sample per device pixel across its angles, each from the
    // coefficient function itself: its rounded steps show as they are.
    const double firstX = toItem(kFirstCurveAngle, 0).x();
    const double lastX = toItem(kLastCurveAngle, 0).x();
    const int samples = std::max(2, static_cast<int>(std::ceil(lastX - firstX)) + 1);
    QList<QPointF> curvePoints;
    curvePoints.reserve(samples);
    for (int i = 0; i < samples; ++i) {
        const double a = i + 1 == samples
                             ? kLastCurveAngle
                             : kFirstCurveAngle + (kLastCurveAngle - kFirstCurveAngle) * i / (samples - 1);
        curvePoints.append(toItem(a, notchCoefficient(a)));
    }
    QPainterPath curve;
    curve.addPolygon(QPolygonF(curvePoints));
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(curveColour, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->drawPath(curve);

    if (!m_pointShown)
        return;
    // The last calculation: guide lines to both axes, the point, its values.
    const QPointF point = toItem(m_angle, m_coefficient);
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
    // On a pale patch, so that the grid never crosses the text; the patch
    // stays off the curve, the axes and the guide lines.
    const QSizeF patchSize(boldMetrics.horizontalAdvance(label) + 6, boldMetrics.height() + 4);
    const QRectF room(left + 1.5, 2, width() - 2 - (left + 1.5), bottom - 1.5 - 2);
    const QRectF patch = labelPatch(point, patchSize, boldMetrics.descent(), room, curvePoints);
    QColor patchColour = panelColour;
    patchColour.setAlpha(220);
    painter->setPen(Qt::NoPen);
    painter->setBrush(patchColour);
    painter->drawRoundedRect(patch, 3, 3);
    painter->setPen(axisColour);
    painter->drawText(QPointF(patch.left() + 3, patch.top() + 2 + boldMetrics.ascent()), label);
}

} // namespace ekhometron
