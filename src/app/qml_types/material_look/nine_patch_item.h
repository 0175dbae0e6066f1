#pragma once

#include <QImage>
#include <QMargins>
#include <QMetaObject>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <optional>
#include <vector>

namespace ekhometron {

// An item drawn as a nine-patch picture made in the window's device pixels
// and laid on them wherever the item lies: its box is rounded to whole
// device pixels of the window, and every piece starts and ends on one. At
// 125 % and 150 % an item's edges fall between two device pixels, and the
// software scene graph rounds each piece on its own: two pieces that meet
// there may both leave the pixel between them, or both take it. On whole
// pixels the hardware scene graph draws the same picture, texel for pixel.
//
// The picture is the box with `margin` device pixels on every side; its
// borders are drawn as they are at the box's corners and sides, its middle
// column and row stretched to the box's size. A subclass makes it (and says
// when it is to be made again); this class lays it out and follows the
// item's place in the window, its ancestors' moves included.
class NinePatchItem : public QQuickItem
{
    Q_OBJECT
    // Known to QML as the base of its subclasses, not to be made there.
    QML_ANONYMOUS

public:
    explicit NinePatchItem(QQuickItem* parent = nullptr);

protected:
    struct Picture
    {
        // Premultiplied; null draws nothing.
        QImage image;
        int margin = 0;
        // The picture's pixels drawn as they are on each side (left, top,
        // right, bottom); what lies between is stretched.
        QMargins borders;
    };

    // The picture for a box of `box` device pixels at `scale` device pixels
    // per logical one, or nothing when the last one made still serves
    // (`required`: there is no last one).
    virtual std::optional<Picture> picture(QSize box, qreal scale, bool required) = 0;

    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) final;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    // Every ancestor's move moves the item on the window's pixels.
    void followAncestors();

    std::vector<QMetaObject::Connection> m_ancestors;
};

} // namespace ekhometron
