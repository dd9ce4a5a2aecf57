#pragma once

#include <QImage>
#include <QQuickItem>
#include <vector>

namespace nelka {

class Collage;

/// What a window wider than the game's column shows beside it: the frontmost backdrop, mirrored at the column's edges
/// so that its floor, hills and sky run on, darkening outwards, and shaded while an overlay covers the scene.
class Surround {
public:
    /// Under the window's content, behind the column's root.
    Surround(QQuickItem& content, QQuickItem& root);

    /// Lies as the column does, reaching `wing` design pixels further at each side.
    void Fit(double wing);
    /// Follows the frontmost backdrop of these layers, the scene's first; the second holds the overlays.
    void Update(const std::vector<QQuickItem*>& layers);

private:
    void ShowImage(const QImage& image);
    void ShowCollage(const Collage* collage);

    QQuickItem& root;
    QQuickItem& item;
    double wing = 0;
    qint64 shownImage = 0;
};

}  // namespace nelka
