#pragma once

#include <QPointer>
#include <QQuickItem>
#include <vector>

namespace nelka {

class Ambience;
class Backdrop;

/// What a window wider or taller than the game's column shows around it: the frontmost backdrop's art running on,
/// darkening outwards, and shaded while an overlay covers it.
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
    void ShowBesideArt(QQuickItem* art);
    /// The column and its margins, in the column's units.
    QRectF Window() const;

    QQuickItem& root;
    QQuickItem& item;
    QQuickItem& spread;
    Ambience& ambience;
    QSizeF margins;
    QPointer<QQuickItem> shownArt;
};

}  // namespace nelka
