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

void CrossFade::Show(const Shown& next) {
    if (next.item == face.item) {
        face = next;
        return;
    }
    // What comes back while it fades out takes over from where it is, so that the two together look as they did.
    const bool comesBack = next.item == leaving.item;
    const double leftOfIt = comesBack ? leaving.item->opacity() : 0;
    if (!comesBack) PutAway(leaving);
    leaving = std::exchange(face, next);
    face.item->setVisible(true);
    face.item->setOpacity(1);
    face.item->setZ(0);
    fade.Stop();
    if (leaving.item) FadeOut(1 - leftOfIt);
}

void CrossFade::FadeOut(double from) {
    leaving.item->setZ(1);
    leaving.item->setOpacity(from);
    const auto set = [this](double opacity) {
        if (leaving.item) leaving.item->setOpacity(opacity);
    };
    fade = Tween::Value(*this, from, 0, seconds * from, set)
               .SetEase(QEasingCurve::InOutSine)
               .UseRealTime()
               .OnComplete([this] { PutAway(leaving); });
}

void CrossFade::PutAway(Shown& shown) {
    QQuickItem* const item = std::exchange(shown, {}).item;
    if (!item) return;
    item->setVisible(false);
    item->setOpacity(1);
    item->setZ(0);
}

}  // namespace nelka
