#include "rounded_box.h"

#include "assign.h"
#include "recent_pictures.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace ekhometron {

RoundedBox::RoundedBox(QQuickItem* parent)
    : NinePatchItem(parent)
{
}

namespace {

// Along one axis of a box `size` pixels long with corners `corner` pixels
// each: the picture's length and its borders. Where the box is longer than
// its two corners, the picture keeps a single pixel between them, to be
// stretched; where it is not, it keeps every pixel, and its middle one is
// drawn as it is.
struct Axis
{
    int length = 0;
    int before = 0;
    int after = 0;
    bool kept = false;
};

Axis axisOf(int size, int corner)
{
    if (size >= 2 * corner + 1)
        return {2 * corner + 1, corner, corner, false};
    const int before = (size - 1) / 2;
    return {size, before, size - 1 - before, true};
}

} // namespace

void RoundedBox::setColor(const QColor& color)
{
    if (assign(m_color, color)) {
        emit colorChanged();
        update();
    }
}

void RoundedBox::setRadius(qreal radius)
{
    if (assign(m_radius, radius)) {
        emit radiusChanged();
        update();
    }
}

void RoundedBox::setBorderWidth(qreal width)
{
    if (assign(m_borderWidth, width)) {
        emit borderWidthChanged();
        update();
    }
}

void RoundedBox::setBorderColor(const QColor& color)
{
    if (assign(m_borderColor, color)) {
        emit borderColorChanged();
        update();
    }
}

// The picture is the box drawn as Rectangle draws its corners: the border's
// rounded shape in its colour, the inside's within it in the box's colour,
// both antialiased and written as they are, not blended, so that a
// transparent inside leaves a ring. Boxes drawn alike share one picture.
std::optional<NinePatchItem::Picture> RoundedBox::picture(QSize box, qreal scale, bool required)
{
    const double half = std::min(box.width(), box.height()) / 2.0;
    const double radius = std::clamp(m_radius * scale, 0.0, half);
    const double border = std::clamp(m_borderWidth * scale, 0.0, half);
    const int corner = static_cast<int>(std::ceil(std::max(radius, border)));
    const Axis across = axisOf(box.width(), corner);
    const Axis down = axisOf(box.height(), corner);
    // A picture with a single pixel between its corners serves every length.
    const Key key{QSize(across.kept ? box.width() : 0, down.kept ? box.height() : 0), radius, border,
                  quint64(m_color.rgba64()), quint64(m_borderColor.rgba64())};
    if (!required && key == m_made)
        return std::nullopt;
    m_made = key;

    return recentPicture(key, [&] {
        QImage image(across.length, down.length, QImage::Format_ARGB32_Premultiplied);
        if (image.isNull())
            return Picture{};
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.setPen(Qt::NoPen);
        const QRectF whole(0, 0, across.length, down.length);
        if (border > 0) {
            painter.setBrush(m_borderColor);
            painter.drawRoundedRect(whole, radius, radius);
            const double inner = std::max(0.0, radius - border);
            painter.setBrush(m_color);
            painter.drawRoundedRect(whole.marginsRemoved(QMarginsF(border, border, border, border)), inner,
                                    inner);
        } else {
            painter.setBrush(m_color);
            painter.drawRoundedRect(whole, radius, radius);
        }
        painter.end();
        return Picture{image, 0, QMargins(across.before, down.before, across.after, down.after)};
    });
}

} // namespace ekhometron
