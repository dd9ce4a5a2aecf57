/*
 * Pauses the endless animations and looping clips drawn beneath the front shade. Update releases
 * all that is held when the front shade differs from the one held for, then walks the content in
 * drawing order up to the new shade, and again each second while it stays. Weak pointers remember
 * what was paused here, so that a release leaves other pauses alone and passes over objects
 * destroyed meanwhile.
 */
#include "engine/quick/CoveredOrnaments.h"

#include <algorithm>
#include <unordered_map>

#include "engine/Time.h"
#include "engine/quick/Backdrop.h"
#include "engine/quick/Clip.h"
#include "engine/quick/Shade.h"

namespace nelka {
namespace {

constexpr double searchSeconds = 1;

// Climbs the base classes by name and keeps the answer for each kind, as the search asks about
// every child of every item that it visits.
bool IsAnimation(const QMetaObject& kind) {
    static std::unordered_map<const QMetaObject*, bool> known;
    const auto [place, isNew] = known.try_emplace(&kind, false);
    if (!isNew) return place->second;
    for (const QMetaObject* base = &kind; base && !place->second; base = base->superClass()) {
        place->second = qstrcmp(base->className(), "QQuickAbstractAnimation") == 0;
    }
    return place->second;
}

/// QML keeps every count of loops below zero, Animation.Infinite among them, as -1.
bool IsRunningEndlessly(const QObject& object) {
    return IsAnimation(*object.metaObject()) && object.property("loops").toInt() < 0 &&
           object.property("running").toBool();
}

/// Calls `visit` for every shown item that is drawn before `last` and does not hold it, and tells whether `last` was
/// met on the way.
template <class Visit>
bool VisitDrawnBefore(const QQuickItem& item, const QQuickItem& last, const Visit& visit) {
    if (&item == &last) return true;
    // A hidden item ends the walk for its whole subtree, so animations declared inside it are not
    // paused.
    if (!item.isVisible()) return false;
    const bool holdsLast = item.isAncestorOf(&last);
    if (!holdsLast) visit(item);
    for (const QQuickItem* child : InDrawingOrder(item)) {
        // Once the child that is or holds `last` has been walked, the siblings after it are drawn
        // later and must not be visited.
        if (VisitDrawnBefore(*child, last, visit) && holdsLast) return true;
    }
    return false;
}

}  // namespace

CoveredOrnaments::CoveredOrnaments(QQuickItem& content) : content(content) {}

CoveredOrnaments::~CoveredOrnaments() {
    ReleaseAll();
}

void CoveredOrnaments::Update(const Shade* front) {
    if (front != cover) {
        ReleaseAll();
        cover = front;
        // Zero lets the first search run in this very frame instead of waiting out the old shade's
        // second.
        nextSearch = 0;
    }
    if (!cover || Time::RealTime() < nextSearch) return;
    nextSearch = Time::RealTime() + searchSeconds;
    HoldBeneath(*cover);
}

void CoveredOrnaments::HoldBeneath(const QQuickItem& shade) {
    VisitDrawnBefore(content, shade, [this](const QQuickItem& item) { HoldOrnamentsOf(item); });
}

void CoveredOrnaments::HoldOrnamentsOf(const QQuickItem& item) {
    for (QObject* child : item.children()) {
        // One already paused is passed over: either it is held from an earlier search, and would
        // be listed twice, or something else paused it, and the release must not set it going.
        if (IsRunningEndlessly(*child) && !child->property("paused").toBool()) {
            child->setProperty("paused", true);
            heldAnimations.emplace_back(child);
        }
    }
    for (Clip* clip : Clip::DeclaredIn(item)) {
        if (clip->Loops() && clip->IsRunning() && !clip->IsHeld()) {
            clip->Hold(true);
            heldClips.emplace_back(clip);
        }
    }
}

void CoveredOrnaments::ReleaseAll() {
    // Qt refuses to unpause an animation that has stopped meanwhile.
    for (const QPointer<QObject>& animation : heldAnimations) {
        if (animation && animation->property("running").toBool()) animation->setProperty("paused", false);
    }
    for (const QPointer<Clip>& clip : heldClips) {
        if (clip) clip->Hold(false);
    }
    heldAnimations.clear();
    heldClips.clear();
}

}  // namespace nelka
