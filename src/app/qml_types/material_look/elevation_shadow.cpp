#include "elevation_shadow.h"

#include "box_shadow.h"

#include <QImage>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGNode>
#include <QSGTexture>

#include <cmath>
#include <memory>

namespace ekhometron {

namespace {

// The picture's nine pieces and the texture they share, with what the
// picture was made for, so that it is made again only when that changes.
class ShadowNode : public QSGNode
{
public:
    ShadowNode() = default;
    ShadowNode(const ShadowNode&) = delete;
    ShadowNode& operator=(const ShadowNode&) = delete;
    // The pieces go before the texture they draw.
    ~ShadowNode() override
    {
        while (QSGNode* piece = firstChild()) {
            removeChildNode(piece);
            delete piece;
        }
    }

    struct Key
    {
        int width = 0;
        int height = 0;
        double radius = 0;
        double elevation = 0;
        bool operator==(const Key&) const = default;
    };

    Key key;
    std::unique_ptr<QSGTexture> texture;
    QSize pictureSize;
    int margin = 0;
    std::array<QSGImageNode*, 9> pieces{};
};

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

// One axis of the nine-patch (box_shadow.h): the picture's pixels before
// its middle one, the middle, and after it, in device pixels of the picture
// and in the item's logical coordinates.
struct Span
{
    double source = 0;
    double sourceLength = 0;
    double at = 0;
    double length = 0;
};

// The picture is drawn at one of its pixels per device pixel, box included
// (made for the box's size rounded to device pixels), so that its pixels
// meet the screen's where the box's corner does: no scene graph has to pick
// between two of them.
std::array<Span, 3> spans(int picture, int margin, int box, double scale)
{
    const int before = (picture - 1) / 2;
    const int after = picture - 1 - before;
    const double start = -margin / scale;
    const double end = (box + margin) / scale;
    return {{{0, double(before), start, before / scale},
             {double(before), 1, start + before / scale, end - start - (before + after) / scale},
             {double(before + 1), double(after), end - after / scale, after / scale}}};
}

} // namespace

ElevationShadow::ElevationShadow(QQuickItem* parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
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

void ElevationShadow::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        update();
}

void ElevationShadow::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemDevicePixelRatioHasChanged)
        update();
}

QSGNode* ElevationShadow::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    const double scale = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const ShadowNode::Key key{static_cast<int>(std::lround(width() * scale)),
                              static_cast<int>(std::lround(height() * scale)), m_radius * scale, m_elevation};
    if (key.width <= 0 || key.height <= 0 || m_elevation <= 0) {
        delete old;
        return nullptr;
    }
    auto* node = static_cast<ShadowNode*>(old);
    if (!node) {
        node = new ShadowNode;
        for (QSGImageNode*& piece : node->pieces) {
            piece = window()->createImageNode();
            // Each piece is drawn at one device pixel per picture pixel, or
            // stretched where the picture is constant: no smoothing needed.
            piece->setFiltering(QSGTexture::Nearest);
            node->appendChildNode(piece);
        }
    }
    // The pieces let go of the old texture before it goes.
    std::unique_ptr<QSGTexture> replaced;
    if (!node->texture || !(node->key == key)) {
        const Shadow layers = scaledShadow(materialShadow(m_elevation), scale);
        const int margin = shadowMargin(key.radius, layers);
        const ShadowPicture picture = drawShadow(key.width, key.height, key.radius, layers, margin);
        replaced = std::move(node->texture);
        node->texture.reset(window()->createTextureFromImage(pictureImage(picture)));
        node->key = key;
        node->margin = margin;
        node->pictureSize = QSize(picture.width, picture.height);
    }
    const auto across = spans(node->pictureSize.width(), node->margin, key.width, scale);
    const auto down = spans(node->pictureSize.height(), node->margin, key.height, scale);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            QSGImageNode* piece = node->pieces[row * 3 + column];
            const Span& x = across[column];
            const Span& y = down[row];
            piece->setTexture(node->texture.get());
            piece->setSourceRect(x.source, y.source, x.sourceLength, y.sourceLength);
            piece->setRect(x.at, y.at, x.length, y.length);
        }
    }
    return node;
}

} // namespace ekhometron
