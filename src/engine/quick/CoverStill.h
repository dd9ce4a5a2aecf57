#pragma once

#include <QPointer>

class QQuickItem;

namespace nelka {

class Shade;
class StillPicture;

/// While an overlay rests on its shade, a picture of all that the shade covers, the shade included, lies opaque just
/// over it. Each frame of what still moves on the overlay (turning rays, a bobbing prize) then redraws one picture
/// behind it, where it would otherwise redraw every dimmed item under it. The picture is taken anew each second, so
/// that what changes under the shade (a countdown, say) shows too, and it makes way while anything else moves or the
/// player touches the screen. Only the software renderer gains by it, and only it is given one.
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
    void Drop();

    QQuickItem& root;
    QPointer<StillPicture> picture;
    /// In seconds of real time.
    double nextPicture = 0;
};

}  // namespace nelka
