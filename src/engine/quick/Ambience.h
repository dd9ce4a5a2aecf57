#pragma once

#include "engine/Art.h"
#include "engine/quick/Painted.h"

namespace nelka {

/// The scene's art around the column of a window that is wider or taller than the game: one copy, spread from the
/// column's middle until it covers the window, and out of focus, so that the place runs on without repeating its
/// furniture and the column stays the one sharp thing on screen. The art fills the item, so that art which glides
/// only moves it.
class Ambience : public Painted {
    Q_OBJECT

public:
    /// One of a picture's name, an image or a collage's pieces.
    struct Look {
        QString name;
        QImage image;
        Art::Pieces pieces;
        /// The part of the pieces' space that fills the item.
        QRectF view;
        QColor tint = Qt::white;
        bool mirror = false;

        bool operator==(const Look& other) const;
    };

    using Painted::Painted;

    void SetLook(const Look& newLook);

protected:
    QSGNode* Show(QSGNode* old) override;

private:
    /// Differs whenever the pixels would; empty when there is nothing to show.
    QString Key() const;
    /// Few pixels, which the renderer stretches over the item: out of focus, that costs no sharpness.
    QImage Render(QSize pixels) const;
    void PaintArt(QPainter& painter) const;

    Look look;
};

}  // namespace nelka
