#pragma once

#include <QQuickItem>
#include <vector>

#include "engine/quick/CrossFade.h"

namespace nelka {

class Backdrop;

/// What a window wider or taller than the game's column shows around it: the frontmost backdrop's art running on,
/// darkening outwards, and shaded while an overlay covers it. One art gives way to the next in a cross-fade
/// (CrossFade).
class Surround {
public:
    /// Under the window's content, behind the column's root.
    Surround(QQuickItem& content, QQuickItem& root);

    /// Lies as the column does, reaching `margins` design pixels further at each side, above and below.
    void Fit(QSizeF margins);
    /// Follows the frontmost backdrop of these layers.
    void Update(const std::vector<QQuickItem*>& layers);

private:
    void ShowAmbience(const Backdrop& backdrop);
    /// The column and its margins, in the column's units.
    QRectF Window() const;

    QQuickItem& root;
    QQuickItem& item;
    QQuickItem& spread;
    CrossFade sides;
    QSizeF margins;
};

}  // namespace nelka
