#include "engine/quick/Picture.h"

#include <QSGImageNode>

#include "engine/Art.h"
#include "engine/Log.h"
#include "engine/quick/NodeState.h"
#include "engine/quick/PictureCache.h"

namespace nelka {
namespace {

constexpr int largestSide = 4096;

/// Keeps its texture in the cache for as long as it is drawn.
struct PictureNode : QSGNode {
    explicit PictureNode(QQuickWindow& window) : image(window.createImageNode()) {}

    QSGImageNode* image;
    std::shared_ptr<PictureCache::Entry> entry;
};

QRectF CentredIn(QSizeF outer, QSizeF inner) {
    return {QPointF(outer.width() - inner.width(), outer.height() - inner.height()) / 2, inner};
}

}  // namespace

Picture::Picture(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    connect(this, &Picture::lookChanged, this, &QQuickItem::update);
}

void Picture::SetName(const QString& newName) {
    if (newName == name && image.isNull()) return;
    const QSizeF size = newName.isEmpty() ? QSizeF() : Art::NaturalSize(newName);
    if (size.isEmpty() && !newName.isEmpty()) Log::Fault(QString("there is no picture '%1'").arg(newName));
    SetSource(newName, {}, size);
}

void Picture::SetImage(const QImage& newImage) {
    newImage.isNull() ? SetName(QString(name)) : SetSource(name, newImage, newImage.size());
}

void Picture::SetSource(const QString& newName, const QImage& newImage, QSizeF size) {
    name = newName;
    image = newImage;
    naturalSize = size.expandedTo({0, 0});
    setImplicitSize(naturalSize.width(), naturalSize.height());
    update();
    Q_EMIT nameChanged();
}

QRectF Picture::Frame() const {
    if (fit != Contain || border > 0) return {{}, size()};
    return CentredIn(size(), naturalSize.scaled(size(), Qt::KeepAspectRatio));
}

PictureLook Picture::LookAt(double pixelsPerUnit) const {
    const QSizeF shown = fit == Crop ? size().scaled(naturalSize, Qt::KeepAspectRatio) : naturalSize;
    return {.name = name,
            .image = image,
            .pixels = (Frame().size() * pixelsPerUnit).toSize().boundedTo({largestSide, largestSide}),
            .part = CentredIn(naturalSize, shown),
            .border = border,
            .borderPixels = qRound(border * pixelsPerUnit),
            .tint = tint,
            .glow = glow,
            .grey = grey,
            .dissolve = dissolve,
            .sweep = fillFrom == Clockwise ? fill : 1,
            .mirror = mirror};
}

double Picture::PixelsPerUnit() const {
    double scale = PictureCache::Instance()->DisplayScale() * resolution;
    for (const QQuickItem* item = parentItem(); item; item = item->parentItem()) {
        if (const NodeState* const state = NodeState::Find(*item)) scale *= state->resolution;
    }
    return scale;
}

QRectF Picture::FilledPart(const QRectF& whole) const {
    const QSizeF missing = whole.size() * (1 - std::min(fill, 1.0));
    switch (fillFrom) {
        case FromRight: return whole.adjusted(missing.width(), 0, 0, 0);
        case FromLeft: return whole.adjusted(0, 0, -missing.width(), 0);
        case FromBottom: return whole.adjusted(0, missing.height(), 0, 0);
        case FromTop: return whole.adjusted(0, 0, 0, -missing.height());
        case Clockwise: break;
    }
    return whole;
}

QSGNode* Picture::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    // Qt also asks hidden items, which must neither cost a rasterising nor hold on to one.
    const bool isShown = isVisible() && fill > 0 && !naturalSize.isEmpty() && !size().isEmpty();
    auto entry = isShown ? PictureCache::Instance()->Get(LookAt(PixelsPerUnit())) : nullptr;
    if (!entry) {
        delete old;
        return nullptr;
    }
    auto* const node = old ? static_cast<PictureNode*>(old) : new PictureNode(*window());
    node->image->setTexture(entry->texture.get());
    node->image->setFiltering(smooth() ? QSGTexture::Linear : QSGTexture::Nearest);
    node->image->setRect(FilledPart(Frame()));
    node->image->setSourceRect(FilledPart(entry->image.rect()));
    node->entry = std::move(entry);
    if (!old) node->appendChildNode(node->image);
    return node;
}

void Picture::geometryChange(const QRectF& next, const QRectF& previous) {
    QQuickItem::geometryChange(next, previous);
    if (next.size() != previous.size()) update();
}

void Picture::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemVisibleHasChanged) update();
}

void Picture::RedrawAllIn(QQuickItem& item) {
    if (qobject_cast<Picture*>(&item)) item.update();
    for (QQuickItem* child : item.childItems()) RedrawAllIn(*child);
}

}  // namespace nelka
