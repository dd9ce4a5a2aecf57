#pragma once

#include <QPointer>
#include <QQuickItem>

#include "engine/Owner.h"
#include "engine/Tween.h"
#include "engine/quick/Ambience.h"

namespace nelka {

class Backdrop;

/// Hands the art around the column over from one picture to the next: the picture that leaves stays over the one that
/// comes and fades out within a moment, so that a page sliding in, a panel opening or a level beginning does not
/// switch the sides at a stroke. Art that has faded with its backdrop, or gone with it, gives way to the next rising
/// from the window's ground. Once the fade is over it touches nothing.
class CrossFade : public Owner {
public:
    static constexpr double seconds = 0.3;

    /// Between the two ambiences of the surround, which take turns showing a backdrop's picture out of focus.
    CrossFade(Ambience& first, Ambience& second);

    /// The ambience that is to show this look of the backdrop, which is shown from now on: the one that shows its
    /// subject already, or else the other one.
    Ambience& AmbienceFor(const Backdrop& backdrop, const Ambience::Look& look);
    /// Shows a backdrop's art beside the column. That art goes with its backdrop, even while it fades out.
    void ShowBesideArt(QQuickItem& art);
    /// The shown backdrop's own, once its art is shown: the art fades with its backdrop, and what leaves goes on from
    /// the opacity that it had.
    void SetOpacity(double opacity);

private:
    /// What a look shows, without what changes from one frame to the next or with the window's size: the picture of a
    /// film, the part of a room in view. A change of subject is faded; a change of anything else is not.
    struct Subject {
        QString name;
        Art::Pieces pieces;
        QColor tint;
        bool mirror = false;
        /// Tells films apart, whose frames have neither name nor pieces.
        const Backdrop* film = nullptr;

        bool operator==(const Subject&) const = default;
    };

    /// What the sides show: one of the ambiences, or the art of a backdrop.
    struct Shown {
        QPointer<QQuickItem> item;
        Subject subject;
    };

    static Subject SubjectOf(const Backdrop& backdrop, const Ambience::Look& look);
    void Show(const Shown& next);
    /// Puts `next` in front, and what was there behind it to fade out.
    void TakeFront(const Shown& next, bool comesBack);
    /// When what leaves goes with its backdrop before it has faded out: what it covered shows as much as it did, and
    /// rises from there.
    void RiseOverWhatLeft();
    void Fade();
    void Apply();
    void PutAwayLeaving();

    Ambience& first;
    Ambience& second;
    Shown face;
    Shown leaving;
    double opacity = 1;
    /// From 0 to 1 while a fade runs.
    double progress = 1;
    /// The opacities that the fade begins with: of what leaves, and of what comes as a share of its own.
    double leavingFrom = 0;
    double faceFrom = 1;
    /// Whether anything has been shown yet: the very first art is shown at once.
    bool hasShown = false;
    Tween fade;
    QMetaObject::Connection leavingGone;
};

}  // namespace nelka
