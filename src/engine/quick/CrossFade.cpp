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
    if (next.item == face.item) {
        face = next;
        return;
    }
    const double faceShown = face.item ? face.item->opacity() : 1;
    const double leavingShown = leaving.item ? leaving.item->opacity() : 0;
    const bool comesBack = next.item == leaving.item;
    if (!comesBack) PutAway(leaving);
    leaving = std::exchange(face, next);
    face.item->setVisible(true);
    face.item->setZ(0);
    if (leaving.item) leaving.item->setZ(1);
    StartFade(faceShown, leavingShown, comesBack);
}

void CrossFade::StartFade(double faceShown, double leavingShown, bool comesBack) {
    fade.Stop();
    if (!leaving.item) {
        progress = 1;
        return Apply();
    }
    if (comesBack) {
        // It takes over from where it is: the two together look as they did, the other way round.
        leavingFrom = (1 - leavingShown) * faceShown;
        faceFrom = leavingFrom < 1 ? leavingShown / (1 - leavingFrom) : 1;
    } else {
        // Art that had faded with its backdrop leaves little to cover, so its successor rises from as little.
        leavingFrom = faceFrom = faceShown;
    }
    progress = 0;
    Apply();
    const auto advance = [this](double eased) {
        progress = eased;
        Apply();
    };
    fade = Tween(*this, seconds * std::max(leavingFrom, 1 - faceFrom), advance)
               .SetEase(QEasingCurve::InOutSine)
               .UseRealTime()
               .OnComplete([this] { PutAway(leaving); });
}

void CrossFade::Apply() {
    if (face.item) face.item->setOpacity(opacity * std::lerp(faceFrom, 1.0, progress));
    if (leaving.item) leaving.item->setOpacity(leavingFrom * (1 - progress));
}

void CrossFade::PutAway(Shown& shown) {
    QQuickItem* const item = std::exchange(shown, {}).item;
    if (!item) return;
    item->setVisible(false);
    item->setOpacity(1);
    item->setZ(0);
}

}  // namespace nelka
