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
