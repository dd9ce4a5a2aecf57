/*
 * Turns what a drawing paints into a scene graph node with a shared picture. Show works out the
 * size in pixels, builds a key from the look and both sizes, and asks the cache for the picture,
 * with Render as the way to make it. An empty size or look gives a node call without a picture.
 */
#include "engine/quick/Drawing.h"

#include <QPainter>

#include "engine/quick/PictureCache.h"
#include "engine/quick/PictureNode.h"

namespace nelka {

QImage Drawing::Render(QSize pixels) const {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Lets Paint work in the item's units: 100 units across 300 pixels scale by 3. Each axis has
    // its own factor, as rounding and the upper bound can change the proportions.
    painter.scale(pixels.width() / width(), pixels.height() / height());
    Paint(painter);
    return image;
}

QSGNode* Drawing::Show(QSGNode* old) {
    PictureCache& cache = *PictureCache::Instance();
    const double pixelsPerUnit = cache.PixelsPerUnit(*this);
    const QSize pixels = (size() * pixelsPerUnit).toSize().boundedTo(PictureCache::largest);
    const QString look = pixels.isEmpty() ? QString() : Key();
    if (look.isEmpty()) return PictureNode::Show(old, *window(), nullptr);
    const QString key =
        look + QString::asprintf("|%d %d|%.1f %.1f", pixels.width(), pixels.height(), width(), height());
    // A drawing whose node is being remade is changing, and its frames are not worth keeping beyond this run.
    const std::optional<QString> lastingKey = old ? std::nullopt : LastingKey(key);
    const auto render = [&] { return Render(pixels); };
    PictureNode* const node = PictureNode::Show(old, *window(), cache.Get(key, render, lastingKey));
    const QRectF frame = PictureNode::PixelAligned(boundingRect(), pixels, pixelsPerUnit);
    node->Place(frame, QRectF({}, pixels), smooth());
    return node;
}

}  // namespace nelka
