/*
 * Keeps at most two items in play, the face and the one leaving above it, and moves their
 * opacities against each other. AmbienceFor and ShowBesideArt both lead to Show, which reads the
 * opacities on screen, lets TakeFront swap the items and starts Fade. The tween moves `progress`,
 * which Apply turns into opacities, and at its end the leaving item is put away.
 */
#include "engine/quick/CrossFade.h"

#include "engine/quick/Backdrop.h"

namespace nelka {

CrossFade::CrossFade(Ambience& first, Ambience& second) : first(first), second(second) {
    for (Ambience* ambience : {&first, &second}) ambience->setVisible(false);
}

CrossFade::Subject CrossFade::SubjectOf(const Backdrop& backdrop, const Ambience::Look& look) {
    return {.name = look.name,
            .pieces = look.pieces,
            .tint = look.tint,
            .mirror = look.mirror,
            .film = look.image.isNull() ? nullptr : &backdrop};
}

Ambience& CrossFade::AmbienceFor(const Backdrop& backdrop, const Ambience::Look& look) {
    const Subject subject = SubjectOf(backdrop, look);
    const auto ambienceShowing = [&](const Shown& shown) -> Ambience* {
        if (shown.subject != subject) return nullptr;
        return shown.item == &first ? &first : shown.item == &second ? &second : nullptr;
    };
    Ambience* ambience = ambienceShowing(face);
    if (!ambience) ambience = ambienceShowing(leaving);
    // With neither ambience on this subject, the one that is not the face is taken, so that the
    // picture in front can fade out unchanged. When art is the face, that is `first`, even if it
    // is still fading out.
    if (!ambience) ambience = face.item == &first ? &second : &first;
    Show({ambience, subject});
    return *ambience;
}

void CrossFade::ShowBesideArt(QQuickItem& art) {
    Show({&art, {}});
}

void CrossFade::SetOpacity(double newOpacity) {
    if (newOpacity == opacity) return;
    opacity = newOpacity;
    Apply();
}

void CrossFade::Show(const Shown& next) {
    // The same item with a new subject needs no fade, and one that is running goes on undisturbed.
    if (next.item == face.item) {
        face = next;
        return;
    }
    // Art that has gone with its backdrop leaves nothing to cover, so what comes rises from nothing.
    const double faceShown = face.item ? face.item->opacity() : hasShown ? 0 : 1;
    // Both opacities are read before TakeFront, which may put the leaving item away and so set its
    // opacity back to 1.
    const double leavingShown = leaving.item ? leaving.item->opacity() : 0;
    const bool comesBack = next.item == leaving.item;
    hasShown = true;
    TakeFront(next, comesBack);
    if (comesBack) {
        // It takes over from where it is: the two together look as they did, the other way round.
        leavingFrom = (1 - leavingShown) * faceShown;
        // If A leaves at 0.75 over B at 1, B shows by 0.25. When A comes back, B lies on top at
        // 0.25 and A beneath at 0.75 / 0.75 = 1, which looks the same. A `leavingFrom` of 1 would
        // divide by zero.
        faceFrom = leavingFrom < 1 ? leavingShown / (1 - leavingFrom) : 1;
    } else {
        // Art that had faded with its backdrop leaves little to cover, so its successor rises from as little.
        leavingFrom = faceFrom = faceShown;
    }
    Fade();
}

void CrossFade::TakeFront(const Shown& next, bool comesBack) {
    // An item that comes back is about to be the face, so it must not be hidden and reset here.
    if (!comesBack) PutAwayLeaving();
    QObject::disconnect(leavingGone);
    leaving = std::exchange(face, next);
    face.item->setVisible(true);
    face.item->setZ(0);
    if (!leaving.item) return;
    leaving.item->setZ(1);
    leavingGone = QObject::connect(leaving.item, &QObject::destroyed, Guard([this] { RiseOverWhatLeft(); }));
}

void CrossFade::RiseOverWhatLeft() {
    const double covered = leavingFrom * (1 - progress);
    // Halfway through a plain fade, with both starting values 1, the leaving item covers 0.5, so
    // the face goes on from 1 * 0.5 and not from a sudden 1.
    faceFrom = std::lerp(faceFrom, 1.0, progress) * (1 - covered);
    leaving = {};
    Fade();
}

void CrossFade::Fade() {
    fade.Stop();
    // The larger of the two changes sets the length, so a fade turned back early is short: from
    // 0.25 it takes 0.075 seconds.
    const double length = seconds * std::max(leaving.item ? leavingFrom : 0, 1 - faceFrom);
    progress = length > 0 ? 0 : 1;
    Apply();
    if (length <= 0) return PutAwayLeaving();
    const auto advance = [this](double eased) {
        progress = eased;
        Apply();
    };
    fade = Tween(*this, length, advance).SetEase(QEasingCurve::InOutSine).UseRealTime().OnComplete([this] {
        PutAwayLeaving();
    });
}

void CrossFade::Apply() {
    if (face.item) face.item->setOpacity(opacity * std::lerp(faceFrom, 1.0, progress));
    if (leaving.item) leaving.item->setOpacity(leavingFrom * (1 - progress));
}

void CrossFade::PutAwayLeaving() {
    QObject::disconnect(leavingGone);
    // Emptied first, so that Apply no longer reaches the item. Its opacity and depth are then
    // reset, ready for its next turn.
    QQuickItem* const item = std::exchange(leaving, {}).item;
    if (!item) return;
    item->setVisible(false);
    item->setOpacity(1);
    item->setZ(0);
}

}  // namespace nelka
