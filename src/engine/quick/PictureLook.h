#pragma once

#include <QColor>
#include <QImage>

namespace nelka {

/// Everything that decides a picture's pixels. The effects are image operations, so both renderers show the same.
struct PictureLook {
    QString name;
    QImage image;  ///< stands in for the name
    QSize pixels;
    QRectF part;
    QSize tilePixels;  ///< if given, the picture is repeated at this size
    /// Nine-slice: this much of each edge keeps its size, in the picture's units and in pixels.
    double border = 0;
    int borderPixels = 0;
    QColor tint = Qt::white;
    QColor glow = Qt::black;
    double grey = 0;
    double dissolve = 0;
    double sweep = 1;  ///< the share left of it, clockwise from the top
    bool mirror = false;

    QString Key() const;
    /// A key that says all of its pixels, even to another run of the same build; none for a picture given as an image.
    std::optional<QString> LastingKey() const;
    /// The same picture before its effects, which change far more often than it does.
    PictureLook Plain() const;
    QImage RenderPlain() const;
    QImage WithEffects(QImage plain) const;
};

}  // namespace nelka
