#include "elevation_shadow.h"

#include "box_shadow.h"
#include "recent_pictures.h"

#include <cmath>

namespace ekhometron {

namespace {

QImage pictureImage(const ShadowPicture& picture)
{
    QImage image(picture.width, picture.height, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    // Black: premultiplied, only the alpha byte is set.
    for (int y = 0; y < picture.height; ++y) {
        auto* line = reinterpret_cast<quint32*>(image.scanLine(y));
        const std::uint8_t* alpha = picture.alpha.data() + static_cast<std::size_t>(y) * picture.width;
        for (int x = 0; x < picture.width; ++x)
            line[x] = quint32(alpha[x]) << 24;
    }
    return image;
}

} // namespace

ElevationShadow::ElevationShadow(QQuickItem* parent)
    : NinePatchItem(parent)
{
}

void ElevationShadow::setElevation(qreal elevation)
{
    if (qFuzzyCompare(m_elevation, elevation))
        return;
    m_elevation = elevation;
    emit elevationChanged();
    update();
}

void ElevationShadow::setRadius(qreal radius)
{
    if (qFuzzyCompare(m_radius, radius))
        return;
    m_radius = radius;
    emit radiusChanged();
    update();
}

// The picture is made for the item's size in device pixels, rounded, rather
// than for the box as it lies on the pixels, which is a pixel larger or
// smaller as the item moves by fractions of one: a scrolled menu would make
// its shadows again frame by frame. Items of one size and elevation share
// one picture. Along an axis too short for drawShadow to leave rows
// (columns) out, the middle one is then drawn twice or not at all: the
// middle of a side, where the shadow changes least.
std::optional<NinePatchItem::Picture> ElevationShadow::picture(QSize, qreal scale, bool required)
{
    const Key key{static_cast<int>(std::lround(width() * scale)),
                  static_cast<int>(std::lround(height() * scale)), m_radius * scale, m_elevation, scale};
    if (!required && key == m_made)
        return std::nullopt;
    m_made = key;
    if (key.width <= 0 || key.height <= 0 || m_elevation <= 0)
        return Picture{};
    return recentPicture(key, [&] {
        const Shadow layers = scaledShadow(materialShadow(key.elevation), key.scale);
        const int margin = shadowMargin(key.radius, layers);
        const ShadowPicture shadow = drawShadow(key.width, key.height, key.radius, layers, margin);
        // The nine-patch of drawShadow: the middle pixel of each axis stretched.
        const int left = (shadow.width - 1) / 2;
        const int top = (shadow.height - 1) / 2;
        return Picture{pictureImage(shadow), margin,
                       QMargins(left, top, shadow.width - 1 - left, shadow.height - 1 - top)};
    });
}

} // namespace ekhometron
