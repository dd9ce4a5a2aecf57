/*
 * Asks the clan for lives through ClanLives and switches between the button and a countdown. Setup
 * and a successful request both lead to ShowCooldown, which reads the saved end, so a cooldown
 * from an earlier visit carries on.
 */
#include "social/clans/lives/HeartRequestButton.h"

#include "core/ServiceLocator.h"
#include "core/audio/TapButton.h"
#include "core/time/CountDown.h"
#include "core/time/TrustedCountdown.h"
#include "social/Toasts.h"
#include "social/clans/ClanManager.h"
#include "social/profile/ProfileManager.h"

namespace nelka {

HeartRequestButton::HeartRequestButton() : lives(ServiceLocator::Find<ClanManager>().lives) {
    Child<TapButton>("requestButton").OnClick(*this, &HeartRequestButton::OnRequest);
}

void HeartRequestButton::Setup(const QString& id) {
    groupId = id;
    ShowCooldown();
}

void HeartRequestButton::OnRequest() {
    // Exactly 10 waiting lives still allow a request; 11 do not.
    if (ServiceLocator::Find<ProfileManager>().FreeLifeCount() > ClanLives::maxWaitingLives)
        return ShowShortMessage("تعداد قلب‌های رایگان بیشتر از ۱۰ تاست");
    lives.SendHeartRequest(groupId, {*this, [this] { ShowCooldown(); }, ShowConnectionFailure});
}

void HeartRequestButton::ShowCooldown() {
    const QDateTime end = lives.HeartRequestCooldown();
    node.Set("isCoolingDown", end.isValid());
    timerText.SetText({});
    // An invalid end means that the player may ask, so a countdown still running is stopped.
    if (!end.isValid()) return timer.Stop();
    timer = CountDown(*this, {.end = [end] { return end; },
                              .onTick = ShowTimeLeft(timerText, ShortCountdownText),
                              .onEnded = [this](const QDateTime&) { ResetUI(); }});
}

void HeartRequestButton::ResetUI() {
    lives.ClearCooldown();
    node.Set("isCoolingDown", false);
}

}  // namespace nelka
