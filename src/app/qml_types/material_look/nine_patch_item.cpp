#include "nine_patch_item.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGNode>
#include <QSGTexture>

#include <cmath>
#include <memory>

namespace ekhometron {

namespace {

// The stretch of one axis that a piece covers: from, to.
struct Stretch
{
    int from = 0;
    int to = 0;
};

// The three stretches of one axis, before the middle, the middle and after
// it: in the picture, and on the window for a box from `start` to `end`
// with the picture `margin` beyond it on both sides.
std::array<Stretch, 3> pictureStretches(int size, int before, int after)
{
    return {{{0, before}, {before, size - after}, {size - after, size}}};
}

std::array<Stretch, 3> windowStretches(int start, int end, int margin, int before, int after)
{
    const int first = start - margin;
    const int last = end + margin;
    // A picture made for a box a pixel larger than this one, where its
    // middle is a single pixel, has a middle of none here.
    const int middleEnd = std::max(first + before, last - after);
    return {{{first, first + before}, {first + before, middleEnd}, {middleEnd, middleEnd + after}}};
}

// The picture's texture and its nine pieces, each drawn from it. The pieces
// are made with the node and kept: the software scene graph places a node
// added later under a plain node such as this one at the window's origin
// (it knows the place of transform, clip and opacity nodes only).
class NinePatchNode : public QSGNode
{
public:
    explicit NinePatchNode(QQuickWindow* window)
    {
        for (QSGImageNode*& piece : m_pieces) {
            piece = window->createImageNode();
            // One picture pixel per device pixel, or stretched where the
            // picture is constant: no smoothing needed.
            piece->setFiltering(QSGTexture::Nearest);
            appendChildNode(piece);
        }
    }
    NinePatchNode(const NinePatchNode&) = delete;
    NinePatchNode& operator=(const NinePatchNode&) = delete;
    // The pieces go before the texture they draw.
    ~NinePatchNode() override
    {
        while (QSGNode* piece = firstChild()) {
            removeChildNode(piece);
            delete piece;
        }
    }

    void setPicture(QQuickWindow* window, const QImage& image, int margin, const QMargins& borders)
    {
        m_margin = margin;
        m_borders = borders;
        // The pieces let go of the old texture before it goes.
        std::unique_ptr<QSGTexture> texture(window->createTextureFromImage(image));
        const auto across = pictureStretches(image.width(), borders.left(), borders.right());
        const auto down = pictureStretches(image.height(), borders.top(), borders.bottom());
        for (std::size_t row = 0; row < 3; ++row) {
            for (std::size_t column = 0; column < 3; ++column) {
                QSGImageNode* piece = m_pieces[row * 3 + column];
                piece->setTexture(texture.get());
                piece->setSourceRect(QRectF(QPointF(across[column].from, down[row].from),
                                            QPointF(across[column].to, down[row].to)));
            }
        }
        m_texture = std::move(texture);
    }

    // Lays the pieces around the box `box` of the window's device pixels;
    // `toItem` takes a point of them to the item's coordinates. A piece that
    // covers nothing of the picture covers nothing of the window either.
    template <typename ToItem> void layOut(const QRect& box, ToItem toItem)
    {
        const auto across = windowStretches(box.left(), box.left() + box.width(), m_margin, m_borders.left(),
                                            m_borders.right());
        const auto down = windowStretches(box.top(), box.top() + box.height(), m_margin, m_borders.top(),
                                          m_borders.bottom());
        for (std::size_t row = 0; row < 3; ++row) {
            for (std::size_t column = 0; column < 3; ++column) {
                QSGImageNode* piece = m_pieces[row * 3 + column];
                const QRectF rect = piece->sourceRect().isEmpty()
                                        ? QRectF()
                                        : QRectF(toItem(QPointF(across[column].from, down[row].from)),
                                                 toItem(QPointF(across[column].to, down[row].to)));
                piece->setRect(rect);
            }
        }
    }

private:
    std::unique_ptr<QSGTexture> m_texture;
    int m_margin = 0;
    QMargins m_borders;
    std::array<QSGImageNode*, 9> m_pieces{};
};

} // namespace

NinePatchItem::NinePatchItem(QQuickItem* parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    followAncestors();
}

void NinePatchItem::followAncestors()
{
    for (const QMetaObject::Connection& connection : m_ancestors)
        disconnect(connection);
    m_ancestors.clear();
    // Scaled (as a popup grows in) or turned, the item itself too: its
    // geometry is only its place and size.
    for (QQuickItem* ancestor = this; ancestor; ancestor = ancestor->parentItem()) {
        m_ancestors.push_back(connect(ancestor, &QQuickItem::scaleChanged, this, &QQuickItem::update));
        m_ancestors.push_back(connect(ancestor, &QQuickItem::rotationChanged, this, &QQuickItem::update));
        if (ancestor == this)
            continue;
        m_ancestors.push_back(connect(ancestor, &QQuickItem::xChanged, this, &QQuickItem::update));
        m_ancestors.push_back(connect(ancestor, &QQuickItem::yChanged, this, &QQuickItem::update));
        m_ancestors.push_back(connect(ancestor, &QQuickItem::parentChanged, this, [this] {
            followAncestors();
            update();
        }));
    }
}

void NinePatchItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    update();
}

void NinePatchItem::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemParentHasChanged)
        followAncestors();
    if (change == ItemParentHasChanged || change == ItemDevicePixelRatioHasChanged ||
        change == ItemSceneChange)
        update();
}

QSGNode* NinePatchItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    auto* node = static_cast<NinePatchNode*>(old);
    QQuickWindow* const shown = window();
    if (!shown || width() <= 0 || height() <= 0) {
        delete node;
        return nullptr;
    }
    const qreal scale = shown->effectiveDevicePixelRatio();
    // The box on the window's device pixels, its edges rounded to whole ones.
    // An item turned on its way to the window has no such edges: there the
    // box is its own, in pixels of its own at the window's scale.
    const QPointF origin = mapToScene(QPointF(0, 0));
    const QPointF across = mapToScene(QPointF(width(), 0));
    const QPointF down = mapToScene(QPointF(0, height()));
    const bool upright = across.y() == origin.y() && down.x() == origin.x();
    QRect box;
    if (upright) {
        const QRectF scene = QRectF(origin, QPointF(across.x(), down.y())).normalized();
        box = QRect(QPoint(static_cast<int>(std::lround(scene.left() * scale)),
                           static_cast<int>(std::lround(scene.top() * scale))),
                    QPoint(static_cast<int>(std::lround(scene.right() * scale)) - 1,
                           static_cast<int>(std::lround(scene.bottom() * scale)) - 1));
    } else {
        box = QRect(0, 0, static_cast<int>(std::lround(width() * scale)),
                    static_cast<int>(std::lround(height() * scale)));
    }
    if (box.width() <= 0 || box.height() <= 0) {
        delete node;
        return nullptr;
    }

    if (std::optional<Picture> made = picture(box.size(), scale, !node)) {
        if (made->image.isNull()) {
            delete node;
            return nullptr;
        }
        if (!node)
            node = new NinePatchNode(shown);
        node->setPicture(shown, made->image, made->margin, made->borders);
    }
    if (!node)
        return nullptr;
    if (upright)
        node->layOut(box, [&](QPointF at) { return mapFromScene(at / scale); });
    else
        node->layOut(box, [&](QPointF at) { return at / scale; });
    return node;
}

} // namespace ekhometron
