#pragma once

#include <QSGImageNode>

#include "engine/quick/PictureCache.h"

namespace nelka {

/// Draws an entry of the picture cache, and keeps it there for as long as it does.
class PictureNode : public QSGNode {
public:
    /// Reuses `old` if there is one. Without an entry there is no node.
    static PictureNode* Show(QSGNode* old, QQuickWindow& window, std::shared_ptr<PictureCache::Entry> entry) {
        if (!entry) {
            delete old;
            return nullptr;
        }
        auto* const node = old ? static_cast<PictureNode*>(old) : new PictureNode(window);
        node->image->setTexture(entry->texture.get());
        node->entry = std::move(entry);
        if (!old) node->appendChildNode(node->image);
        return node;
    }

    /// Where a picture rasterised to `pixels` for `frame` is drawn: where the frame falls between pixels, the nearest
    /// rectangle of exactly that many pixels around it. The software renderer copies a picture shown at its own size
    /// as it stands, but resamples every pixel of one that is a fraction of a pixel larger or smaller, in every frame
    /// that redraws it.
    static QRectF PixelAligned(const QRectF& frame, QSize pixels, double pixelsPerUnit) {
        const QSizeF aligned = QSizeF(pixels) / pixelsPerUnit;
        const QSizeF off = aligned - frame.size();
        const double pixel = 1 / pixelsPerUnit;
        if (std::abs(off.width()) >= pixel || std::abs(off.height()) >= pixel) return frame;
        return {frame.center() - QPointF(aligned.width(), aligned.height()) / 2, aligned};
    }

    void Place(const QRectF& target, const QRectF& source, bool smooth) {
        image->setFiltering(smooth ? QSGTexture::Linear : QSGTexture::Nearest);
        image->setRect(target);
        image->setSourceRect(source);
    }

private:
    explicit PictureNode(QQuickWindow& window) : image(window.createImageNode()) {}

    QSGImageNode* image;
    std::shared_ptr<PictureCache::Entry> entry;
};

}  // namespace nelka
