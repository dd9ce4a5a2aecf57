/*
 * Decides which overlay and which notification is on show. The front of the overlay stack has the
 * focus; the ones queued behind it stay hidden until FinishClosing, LoseFocus or Update calls
 * BringFront. Closing takes an overlay off the stack at once but destroys it only after its
 * animation, and closingCount covers the time between. Notifications have a queue of their own and
 * are shown one at a time.
 */
#include "core/overlay/ClientCoordinator.h"

#include "core/EventBroker.h"
#include "core/saving/UnsavedNotice.h"
#include "engine/Assets.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "platform/purchases/Billing.h"

namespace nelka {

ClientCoordinator::ClientCoordinator() {
    Loop::Current().updating.Add(*this, &ClientCoordinator::Update);
}

/// Overlays die with their scene, so every use of the stack first drops those.
std::vector<Weak<Overlay>>& ClientCoordinator::Stack() {
    std::erase(overlayList, nullptr);
    return overlayList;
}

void ClientCoordinator::Push(Overlay& overlay, bool showOnTop) {
    // One that has closed itself while it was being made never takes a place.
    if (overlay.IsClosing()) return overlay.Destroy();
    // Worked out before the insertion, after which the stack is no longer empty. One that is not
    // shown on top waits at the end, behind those already queued.
    const bool opensNow = showOnTop || Stack().empty();
    Stack().insert(showOnTop ? Stack().begin() : Stack().end(), overlay);
    opensNow ? Show(overlay) : overlay.SetActive(false);
}

void ClientCoordinator::Show(Overlay& overlay) {
    Log::Info("showing " + overlay.node.Name());
    // The counter only rises, so an overlay shown later gets a higher order than those shown
    // before it.
    overlay.node.SetOrder(++topOrder);
    overlay.animation = PlayOpenAnimation(overlay, overlay.animationData.open);
    overlay.SetActive(true);
}

void ClientCoordinator::CloseOverlay(Overlay& overlay, std::function<void()> onClosed) {
    // Only the call that takes the overlay off the stack goes on, so closing it twice runs one
    // animation and one callback.
    if (std::erase(Stack(), &overlay) > 0) FinishClosing(overlay, std::move(onClosed));
}

Task ClientCoordinator::FinishClosing(Weak<Overlay> overlay, std::function<void()> onClosed) {
    Log::Info("closing " + overlay->node.Name());
    // While this is above 0, Update leaves the next overlay hidden and IsIdle stays false,
    // although the stack may already be empty.
    ++closingCount;
    overlay->animation.Stop();
    co_await PlayCloseAnimation(*overlay, overlay->animationData.close);
    --closingCount;
    // If its scene has gone meanwhile, so has whatever the callback meant.
    if (overlay && onClosed) Log::Shield(onClosed);
    // This and the steps after it run even if the overlay died during the animation, so the next
    // one still comes to the front.
    EventBroker::CallOnChangeInputBlockers(-1);
    if (overlay) overlay->Destroy();
    Assets::ReleaseReadPages();
    BringFront();
}

void ClientCoordinator::BringFront() {
    Overlay* const front = GetFocusedOverlay();
    // An overlay that is already active is left alone, so calling this every frame does not
    // restart its opening animation.
    if (front && !front->node.IsActive()) Show(*front);
}

void ClientCoordinator::LoseFocus(Overlay& overlay) {
    // A sole overlay keeps the focus, as nothing could take its place. With A, B and C, A goes to
    // the end, which gives B, C, A, and B is shown.
    if (Stack().size() <= 1 || std::erase(Stack(), &overlay) == 0) return;
    Stack().emplace_back(overlay);
    overlay.SetActive(false);
    BringFront();
    Log::Info("Moved");
}

Overlay* ClientCoordinator::GetFocusedOverlay() {
    return Stack().empty() ? nullptr : Stack().front().Get();
}

int ClientCoordinator::GetOverlayCount() {
    return int(Stack().size());
}

std::vector<Overlay*> ClientCoordinator::Overlays() {
    std::vector<Overlay*> overlays;
    for (const Weak<Overlay>& overlay : Stack()) overlays.push_back(overlay.Get());
    return overlays;
}

bool ClientCoordinator::IsIdle() {
    return Stack().empty() && closingCount == 0;
}

void ClientCoordinator::Clear() {
    // The list is emptied before anything is destroyed, so the loop runs over its own copy.
    // Overlays that are already closing are no longer in it and finish by themselves.
    for (const Weak<Overlay>& overlay : std::exchange(overlayList, {})) {
        if (overlay) overlay->Destroy();
    }
}

void ClientCoordinator::Update() {
    // What had the focus may have died with its scene, leaving a survivor hidden at the front.
    if (closingCount == 0) BringFront();
    if (!Input::BackPressed() || Billing::IsSheetUp() || UnsavedNotice::Instance()) return;
    // One press reaches the front overlay alone; if that one does not close with the button, those
    // behind it are not tried.
    Overlay* const focused = GetFocusedOverlay();
    if (focused && focused->closeWithBackButton) focused->Close();
}

void ClientCoordinator::Enqueue(Notification& notification) {
    std::erase(notificationList, nullptr);
    notificationList.emplace_back(notification);
    notification.SetActive(false);
    ShowNextNotification();
}

void ClientCoordinator::CloseNotification(Notification& notification, std::function<void()> onClosed) {
    if (std::erase(notificationList, &notification) == 0) return;
    // Set until the outro has ended, so that a notification queued meanwhile, even by onClosed,
    // waits for this one to be gone.
    isNotificationLeaving = true;
    notification.Outro(Guard([this, &notification, onClosed] {
        if (onClosed) onClosed();
        notification.Destroy();
        isNotificationLeaving = false;
        ShowNextNotification();
    }));
}

void ClientCoordinator::ShowNextNotification() {
    std::erase(notificationList, nullptr);
    // An active front is still on show, and a newly queued one must wait behind it.
    if (isNotificationLeaving || notificationList.empty() || notificationList.front()->node.IsActive()) return;
    notificationList.front()->SetActive(true);
    notificationList.front()->Intro();
}

}  // namespace nelka
