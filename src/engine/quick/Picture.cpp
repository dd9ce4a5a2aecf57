/*
 * Turns an item's properties into a PictureLook, fetches its pixels from the PictureCache and
 * places them in a PictureNode. A new name or image goes through SetSource(), which also sets the
 * implicit size, and a changed property only requests a repaint. Show() then does the work. A
 * straight fill merely cuts the drawn rectangle, so it needs no new pixels, whereas a clockwise
 * one becomes part of the look.
 */
#include "engine/quick/Picture.h"

#include "engine/Art.h"
#include "engine/Log.h"
#include "engine/quick/PictureCache.h"
#include "engine/quick/PictureNode.h"

namespace nelka {
namespace {

QRectF CentredIn(QSizeF outer, QSizeF inner) {
    return {QPointF(outer.width() - inner.width(), outer.height() - inner.height()) / 2, inner};
}

}  // namespace

Picture::Picture(QQuickItem* parent) : Painted(parent) {
    connect(this, &Picture::lookChanged, this, &QQuickItem::update);
}

void Picture::SetName(const QString& newName) {
    // The same name still has work to do while an image stands in for it: it removes that image.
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
    // An unset QSizeF is -1 by -1, which this raises to zero, the size that Show() takes for
    // nothing to draw.
    naturalSize = size.expandedTo({0, 0});
    setImplicitSize(naturalSize.width(), naturalSize.height());
    update();
    Q_EMIT nameChanged();
}

QRectF Picture::Frame() const {
    if (fit != Contain || border > 0) return {{}, size()};
    // A 200 by 100 picture in a 100 by 100 item becomes 100 by 50, with 25 free above and below.
    return CentredIn(size(), naturalSize.scaled(size(), Qt::KeepAspectRatio));
}

PictureLook Picture::LookAt(double pixelsPerUnit) const {
    // Crop takes the largest part with the item's proportions: of a 200 by 100 picture in a square
    // item, the middle 100 by 100, from x = 50.
    const QSizeF shown = fit == Crop ? size().scaled(naturalSize, Qt::KeepAspectRatio) : naturalSize;
    return {.name = name,
            .image = image,
            .pixels = (Frame().size() * pixelsPerUnit).toSize().boundedTo(PictureCache::largest),
            .part = CentredIn(naturalSize, shown),
            .tilePixels = fit == Tile ? (naturalSize * pixelsPerUnit).toSize() : QSize(),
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
    return PictureCache::Instance()->PixelsPerUnit(*this) * resolution;
}

QRectF Picture::FilledPart(const QRectF& whole) const {
    const QSizeF missing = whole.size() * (1 - std::min(fill, 1.0));
    switch (fillFrom) {
        // At a fill of 0.25 and a width of 100, 75 are cut from the left, and x = 75 to 100
        // remains.
        case FromRight: return whole.adjusted(missing.width(), 0, 0, 0);
        case FromLeft: return whole.adjusted(0, 0, -missing.width(), 0);
        case FromBottom: return whole.adjusted(0, missing.height(), 0, 0);
        case FromTop: return whole.adjusted(0, 0, 0, -missing.height());
        case Clockwise: break;
    }
    return whole;
}

QSGNode* Picture::Show(QSGNode* old) {
    const bool isShown = fill > 0 && !naturalSize.isEmpty();
    // A node remade for the same picture shows a look in change, as in a fade; one remade for another picture does not.
    const bool isChanging = old && name == shownName;
    shownName = name;
    const double pixelsPerUnit = PixelsPerUnit();
    auto entry = isShown ? PictureCache::Instance()->Get(LookAt(pixelsPerUnit), isChanging) : nullptr;
    PictureNode* const node = PictureNode::Show(old, *window(), entry);
    // Without an entry, PictureNode::Show() has already deleted the old node.
    if (!node) return node;
    const QRectF frame = PictureNode::PixelAligned(Frame(), entry->image.size(), pixelsPerUnit);
    // Target and source lose the same share, so a part-filled picture is cut off and not squeezed.
    node->Place(FilledPart(frame), FilledPart(entry->image.rect()), smooth());
    return node;
}

void Picture::RedrawAllIn(QQuickItem& item) {
    if (item.flags().testFlag(ItemHasContents)) item.update();
    for (QQuickItem* child : item.childItems()) RedrawAllIn(*child);
}

}  // namespace nelka
