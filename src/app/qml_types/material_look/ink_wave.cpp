#include "ink_wave.h"

#include "assign.h"

#include <QPainter>
#include <QPainterPath>

namespace ekhometron {

InkWave::InkWave(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void InkWave::paint(QPainter* painter)
{
    if (m_diameter <= 0 || !m_color.isValid())
        return;
    QPainterPath box;
    box.addRoundedRect(boundingRect(), m_radius, m_radius);
    QPainterPath circle;
    const qreal r = m_diameter / 2;
    circle.addEllipse(QPointF(m_centreX, m_centreY), r, r);
    painter->setRenderHint(QPainter::Antialiasing);
    // Filling the shapes' common outline smooths the box's corners and the circle's rim alike.
    painter->fillPath(box.intersected(circle), m_color);
}

// Every change repaints: the circle grows frame by frame while it is shown.
void InkWave::setColor(const QColor& color)
{
    if (assign(m_color, color)) {
        emit colorChanged();
        update();
    }
}

void InkWave::setRadius(qreal radius)
{
    if (assign(m_radius, radius)) {
        emit radiusChanged();
        update();
    }
}

void InkWave::setCentreX(qreal x)
{
    if (assign(m_centreX, x)) {
        emit centreXChanged();
        update();
    }
}

void InkWave::setCentreY(qreal y)
{
    if (assign(m_centreY, y)) {
        emit centreYChanged();
        update();
    }
}

void InkWave::setDiameter(qreal diameter)
{
    if (assign(m_diameter, diameter)) {
        emit diameterChanged();
        // Needed at 0 too: paint then returns early, and that empty picture removes the last
        // circle.
        update();
    }
}

} // namespace ekhometron
