#pragma once

#include <QPointer>

class QQuickItem;

namespace nelka {

class Shade;
class StillPicture;

/// While an overlay with turning light rests on its shade, a picture of all that the shade covers, the shade included,
/// lies opaque just over it. Each frame of the light then redraws one picture behind it, where it would otherwise
/// redraw every dimmed item under its whole square. The picture is taken anew each second, all of it at once, so that
/// what changes under the shade (a countdown, say) shows too, and it makes way while anything else moves or the
/// player touches the screen. Where only small things move, as a bobbing prize, taking the picture would cost more
/// than it saves, and there is none. Only the software renderer gains by it, and only it is given one.
class CoverStill {
public:
    /// Over the column `root`.
    explicit CoverStill(QQuickItem& root);
    ~CoverStill();
    CoverStill(const CoverStill&) = delete;

    /// Once a frame, with the shade drawn over all others, before the frame is drawn.
    void Update(Shade* front, bool isCalm);

private:
    bool CanLieOver(const Shade& shade) const;
    /// In the shade's units, on whole pixels, so that the picture is drawn as it was taken, pixel for pixel.
    QRectF PixelsOfColumn(const Shade& shade) const;
    /// What redraws a large square in every frame, and all under it.
    static bool HasTurningLightOver(const Shade& shade);
    void Drop();

    QQuickItem& root;
    QPointer<StillPicture> picture;
    /// In seconds of real time.
    double nextPicture = 0;
};

}  // namespace nelka
