#pragma once

#include "nine_patch_item.h"

#include <QColor>
#include <QtQml/qqmlregistration.h>

namespace ekhometron {

// A box with rounded corners and an optional border, as Qt Quick's
// Rectangle draws it, but laid on the window's device pixels wherever it
// lies (nine_patch_item.h), so that its corners meet its sides and its
// pieces meet each other at 125 % and 150 % as at 100 %. At 100 % on whole
// pixels it is the software scene graph's Rectangle pixel for pixel: the
// same corners, antialiased by QPainter, and its colour between them. (The
// base is named in full, so that QML's type registrar finds it.)
class RoundedBox : public ekhometron::NinePatchItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)
    Q_PROPERTY(qreal borderWidth READ borderWidth WRITE setBorderWidth NOTIFY borderWidthChanged)
    Q_PROPERTY(QColor borderColor READ borderColor WRITE setBorderColor NOTIFY borderColorChanged)

public:
    explicit RoundedBox(QQuickItem* parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    qreal radius() const { return m_radius; }
    void setRadius(qreal radius);
    qreal borderWidth() const { return m_borderWidth; }
    void setBorderWidth(qreal width);
    QColor borderColor() const { return m_borderColor; }
    void setBorderColor(const QColor& color);

signals:
    void colorChanged();
    void radiusChanged();
    void borderWidthChanged();
    void borderColorChanged();

protected:
    std::optional<Picture> picture(QSize box, qreal scale, bool required) override;

private:
    // What the last picture was made for: its size and what is drawn.
    struct Key
    {
        QSize size;
        double radius = 0;
        double border = 0;
        // At the 16 bits a channel that QPainter fills with.
        quint64 color = 0;
        quint64 borderColor = 0;
        bool operator==(const Key&) const = default;
    };

    QColor m_color = Qt::white;
    qreal m_radius = 0;
    qreal m_borderWidth = 0;
    QColor m_borderColor = Qt::black;
    Key m_made;
};

} // namespace ekhometron
