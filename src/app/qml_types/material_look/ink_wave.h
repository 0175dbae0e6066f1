#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace ekhometron {

// The growing circle of a press's ink, cut to the rounded box the item
// covers. Painted, so that both scene graphs cut it alike: the software one
// clips an item only to a rectangle, and draws no layer or shader effect.
class InkWave : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    // The box's corner radius.
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)
    // The circle: its centre, in the item's coordinates, and its diameter.
    Q_PROPERTY(qreal centreX READ centreX WRITE setCentreX NOTIFY centreXChanged)
    Q_PROPERTY(qreal centreY READ centreY WRITE setCentreY NOTIFY centreYChanged)
    Q_PROPERTY(qreal diameter READ diameter WRITE setDiameter NOTIFY diameterChanged)

public:
    explicit InkWave(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    qreal radius() const { return m_radius; }
    void setRadius(qreal radius);
    qreal centreX() const { return m_centreX; }
    void setCentreX(qreal x);
    qreal centreY() const { return m_centreY; }
    void setCentreY(qreal y);
    qreal diameter() const { return m_diameter; }
    void setDiameter(qreal diameter);

signals:
    void colorChanged();
    void radiusChanged();
    void centreXChanged();
    void centreYChanged();
    void diameterChanged();

private:
    QColor m_color;
    qreal m_radius = 0;
    qreal m_centreX = 0;
    qreal m_centreY = 0;
    qreal m_diameter = 0;
};

} // namespace ekhometron
