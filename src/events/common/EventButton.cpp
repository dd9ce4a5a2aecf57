/*
 * Opens an event's screen by tap or in turn, both through OpenPanel, which also clears the stored
 * badge flag and drops an opening still pending.
 */
#include "events/common/EventButton.h"

#include "core/audio/AudioManager.h"
#include "core/startup/StoredCounter.h"
#include "core/time/TrustedCountdown.h"
#include "home/menu/MenuPort.h"

namespace nelka {

EventButton::EventButton(StoredFlag& mustGetNotified, const QString& badgeName)
    : mustGetNotified(mustGetNotified), badge(Child<Node>(badgeName)) {
    Self<Button>().OnClick(*this, &EventButton::OpenPanel);
    ShowBadge();
}

void EventButton::OpenPanel() {
    CancelOpening();
    AudioManager::PlaySound_Tap();
    OpenScreen();
    mustGetNotified.Set(false);
    ShowBadge();
}

void EventButton::OpenInTurn() {
    if (std::exchange(isOpeningPending, true)) return;
    InTurn([this] {
        // A tap in the meantime has cleared the flag, so the turn then passes without opening
        // anything.
        if (isOpeningPending) OpenPanel();
    });
}

// The action is taken by value because it must outlive the wait.
Task EventButton::InTurn(std::function<void()> action) {
    if (!TrustedNow()) co_await WaitForTrustedTime(*this);
    MenuPort::Find()->TakeTurn(*this, action);
}

void EventButton::ShowBadge() {
    badge.SetActive(mustGetNotified.Get());
}

}  // namespace nelka
