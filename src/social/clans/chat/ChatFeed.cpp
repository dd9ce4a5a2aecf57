/*
 * Notes the view's distance from the end before a frame's first item is added, then corrects the
 * position once in LateUpdate.
 */
#include "social/clans/chat/ChatFeed.h"

namespace nelka {
namespace {

/// A reader this near the end is taken along by a new message.
constexpr double followDistance = 400;
constexpr double scrollSeconds = 0.5;

}  // namespace

void ChatFeed::Clear() {
    chatContent.DestroyChildren();
    // Makes the next LateUpdate jump to the end, unless a live item arrives first.
    distanceFromEnd = 0;
    hasLiveArrival = false;
}

void ChatFeed::ScrollToNewest() {
    scrolling.Stop();
    scrolling = Tween::Value(*this, list.Offset(), list.MaxOffset(), scrollSeconds, [this](double offset) {
                    list.Set("contentY", offset);
                }).SetEase(Ease::OutCubic);
}

void ChatFeed::NoteArrival(bool isLive) {
    // A running scroll counts as being at the end, so quick successive messages do not break the
    // following.
    if (!distanceFromEnd) distanceFromEnd = scrolling.IsRunning() ? 0 : list.MaxOffset() - list.Offset();
    hasLiveArrival = isLive;
}

void ChatFeed::LateUpdate() {
    if (!distanceFromEnd) return;
    const double distance = *std::exchange(distanceFromEnd, std::nullopt);
    if (!hasLiveArrival) {
        scrolling.Stop();
        // With the end at 1000 and the view at 200 the distance is 800; after 300 of history the
        // view moves to 500 and shows the same items.
        list.SetOffset(list.MaxOffset() - distance);
    } else if (distance < followDistance) {
        ScrollToNewest();
    }
}

}  // namespace nelka
