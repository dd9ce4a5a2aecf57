#pragma once

#include <QImage>

class QQuickItem;

namespace nelka {

/// Paints the pictures and plain rectangles in a part of an item into an image, without the window's renderer.
QImage Snapshot(QQuickItem& item, const QRectF& part, QSize pixels);

}  // namespace nelka
