/*
 * Draws a tree of items into an image with a QPainter. Snapshot maps the wanted part onto the
 * whole image, then Paint draws each item's own content and recurses into its children. An item of
 * another kind than those handled draws nothing itself, but its children are still visited.
 */
#include "engine/quick/Snapshot.h"

#include <QPainter>

#include "engine/Node.h"
#include "engine/quick/Drawing.h"
#include "engine/quick/Picture.h"

namespace nelka {
namespace {

void PaintOwnContent(QPainter& painter, QQuickItem& item) {
    if (const auto* const picture = qobject_cast<Picture*>(&item)) {
        // The root of the determinant is the scale in both directions together: 2 when 100 by 50
        // fills 200 by 100.
        const PictureLook look = picture->LookAt(std::sqrt(std::abs(painter.transform().determinant())));
        const QImage plain = look.RenderPlain();
        if (!plain.isNull()) painter.drawImage(picture->Frame(), look.WithEffects(plain));
    } else if (const auto* const drawing = qobject_cast<Drawing*>(&item)) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        drawing->Paint(painter);
        painter.restore();
    } else if (item.inherits("QQuickRectangle")) {
        painter.fillRect(QRectF({}, item.size()), item.property("color").value<QColor>());
    }
}

void Paint(QPainter& painter, QQuickItem& item) {
    PaintOwnContent(painter, item);
    QList<QQuickItem*> children = item.childItems();
    // Stable, so that siblings of equal z keep their order as children.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (QQuickItem* child : children) {
        if (!Node(child).IsActiveSelf()) continue;
        painter.save();
        painter.setTransform(child->itemTransform(&item, nullptr), true);
        // Opacity multiplies down the tree: 0.5 within 0.5 paints at 0.25.
        painter.setOpacity(painter.opacity() * child->opacity());
        Paint(painter, *child);
        painter.restore();
    }
}

}  // namespace

QImage Snapshot(QQuickItem& item, const QRectF& part, QSize pixels) {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(pixels.width() / part.width(), pixels.height() / part.height());
    painter.translate(-part.topLeft());
    Paint(painter, item);
    return image;
}

}  // namespace nelka
