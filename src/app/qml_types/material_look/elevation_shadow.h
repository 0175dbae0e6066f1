#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <array>

namespace ekhometron {

// Material's elevation shadow of the rounded box the item covers (anchor it
// to fill the box and put it beneath: z below the box's face). The picture is
// box_shadow's, computed in the window's device pixels and drawn as nine
// image nodes, which both scene graphs draw alike and which keep its rim as
// sharp as the rest of the screen at every scale. An elevation between two
// whole ones (while it animates) lies between the table's two rows.
class ElevationShadow : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal elevation READ elevation WRITE setElevation NOTIFY elevationChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)

public:
    explicit ElevationShadow(QQuickItem* parent = nullptr);

    qreal elevation() const { return m_elevation; }
    void setElevation(qreal elevation);
    qreal radius() const { return m_radius; }
    void setRadius(qreal radius);

signals:
    void elevationChanged();
    void radiusChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    qreal m_elevation = 0;
    qreal m_radius = 0;
};

} // namespace ekhometron
