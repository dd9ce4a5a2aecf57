/*
 * Slides a toast's body between two marker nodes of its template, with seconds and easing read
 * from the node's properties. A toast that leaves by itself goes through ClientCoordinator, not
 * straight to Outro.
 */
#include "core/overlay/Notification.h"

#include "core/overlay/ClientCoordinator.h"

namespace nelka {

void Notification::Intro(std::function<void()> onComplete) {
    notificationBody.SetPosition(initialPosition.Position());
    // The caller's onComplete runs before NotificationVisible, so a show time started there counts
    // from the end of the slide.
    Slide(targetPosition, "introSpeed", "introEaseType").OnComplete([this, onComplete] {
        if (onComplete) onComplete();
        NotificationVisible();
    });
}

void Notification::Outro(std::function<void()> onComplete) {
    Slide(initialPosition, "outroSpeed", "outroEaseType").OnComplete(std::move(onComplete));
}

void Notification::CloseAfterShowDuration() {
    After(node.Get("showDuration").toDouble(), [this] { ClientCoordinator::Instance()->CloseNotification(*this); });
}

Tween Notification::Slide(const Node& to, const char* secondsProperty, const char* easeProperty) {
    // Ends a slide still under way, which would otherwise compete for the same position.
    notificationBody.StopTweens();
    return MoveTo(notificationBody, to.Position(), node.Get(secondsProperty).toDouble())
        .SetEase(EaseNamed(node.Get(easeProperty).toString()));
}

}  // namespace nelka
