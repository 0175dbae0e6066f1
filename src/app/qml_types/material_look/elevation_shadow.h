#pragma once

#include "nine_patch_item.h"

#include <QtQml/qqmlregistration.h>

namespace ekhometron {

// Material's elevation shadow of the rounded box the item covers (anchor it
// to fill the box and put it beneath: z below the box's face). The picture is
// box_shadow's, computed in the window's device pixels and laid on them as a
// nine-patch, which both scene graphs draw alike and which keeps its rim as
// sharp as the rest of the screen at every scale. An elevation between two
// whole ones (while it animates) lies between the table's two rows. (The
// base is named in full, so that QML's type registrar finds it.)
class ElevationShadow : public ekhometron::NinePatchItem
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
    std::optional<Picture> picture(QSize box, qreal scale, bool required) override;

private:
    // What the last picture was made for.
    struct Key
    {
        int width = 0;
        int height = 0;
        double radius = 0;
        double elevation = 0;
        double scale = 1;
        bool operator==(const Key&) const = default;
    };

    qreal m_elevation = 0;
    qreal m_radius = 0;
    Key m_made;
};

} // namespace ekhometron
