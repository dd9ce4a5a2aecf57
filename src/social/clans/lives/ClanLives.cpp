/*
 * Sends the requests to ask for lives, give one and use one, and applies their effects on the
 * device. Giving and using go through a CountedRequest, which compares counts from the account's
 * HeartData to learn whether an unanswered request went through. Asking has a plain flag instead,
 * and a cooldown saved on the device. A reconnect or a live edit of the player's own heart request
 * has the profile read again, and OnUpdateEnergyUI lets both CountedRequests catch up.
 */
#include "social/clans/lives/ClanLives.h"

#include "core/EventBroker.h"
#include "core/ServiceLocator.h"
#include "core/time/SetAhead.h"
#include "economy/energy/EnergyManager.h"
#include "economy/wallet/CurrencyManager.h"
#include "engine/Time.h"
#include "home/menu/MenuPort.h"
#include "platform/store/DeviceStore.h"
#include "server/NakamaManager.h"
#include "services/analytics/BIManager.h"
#include "social/clans/ClanManager.h"
#include "social/clans/chat/ChatRules.h"
#include "social/profile/ProfileManager.h"

namespace nelka {
namespace {

const QString cooldownKey = "HEART-REQUEST-TIME";

/// As of the last read of the account.
HeartData AccountHearts() {
    const Json metadata = ServiceLocator::Find<ProfileManager>().GetProfileData();
    // The record is JSON text held as a string within the metadata, so it is parsed in a second
    // step; if it is missing or unreadable, the result is a default HeartData.
    const QString record = FromJson<QString>(Member(metadata, "HeartData")).value_or(QString());
    return FromJsonText<HeartData>(record).value_or(HeartData());
}

int LivesGiven() {
    return AccountHearts().helps_made;
}

int LivesUsed() {
    const HeartData hearts = AccountHearts();
    // Received minus still waiting gives the used ones: 7 received with 3 names in free_lives
    // means 4. A negative helps_received counts as 0.
    return std::max(hearts.helps_received, 0) - int(hearts.free_lives.size());
}

void ThankForGift() {
    ServiceLocator::Find<CurrencyManager>().UpdateCurrency(CurrencyType::COIN, ClanLives::coinsPerGift);
    ServiceLocator::Find<BIManager>().GameAnalyticsDesign("Clan", "Help", "Made");
}

void AddHeart() {
    ServiceLocator::Find<EnergyManager>().AddEnergy(1);
    ServiceLocator::Find<ProfileManager>().RefreshProfileData();
    EventBroker::CallOnUpdateFreeLives();
}

}  // namespace

ClanLives::ClanLives(NakamaManager& nakamaManager)
    : nakamaManager(nakamaManager),
      gift("HEART-GIFT-IN-TRANSIT", LivesGiven, ThankForGift),
      lifeUse("FREE-LIFE-IN-TRANSIT", LivesUsed, AddHeart) {
    EventBroker::OnMessageRecieve.Add(*this, &ClanLives::HearMessage);
    // Every read of the account's hearts raises it.
    EventBroker::OnUpdateEnergyUI.Add(*this, [this] {
        gift.CatchUp();
        lifeUse.CatchUp();
    });
    // Lives that are given while the socket is down go unheard, so the account is read when it is back.
    EventBroker::OnNakamaDisconnect.Add(*this, [this] {
        // Removing first keeps repeated disconnects from piling up handlers. A connection with no
        // disconnect before it causes no read here.
        EventBroker::OnNakamaConnect.Remove(*this);
        EventBroker::OnNakamaConnect.Add(*this, [] { ServiceLocator::Find<ProfileManager>().RefreshProfileData(); });
    });
}

QDateTime ClanLives::HeartRequestCooldown() const {
    const QDateTime end = DeviceStore::Load(cooldownKey, QDateTime());
    // The end is saved as now plus cooldownSeconds, so one that lies further ahead than that, as
    // after the clock was set back, counts as no cooldown.
    return LiesTooFarAhead(end, cooldownSeconds) ? QDateTime() : end;
}

void ClanLives::ClearCooldown() {
    DeviceStore::Save(cooldownKey, QDateTime());
}

void ClanLives::SendHeartRequest(const QString& groupId, Reply<> reply) {
    if (std::exchange(isAsking, true)) return;
    const auto onSuccess = [this, reply] {
        isAsking = false;
        // Saved before the reply, because HeartRequestButton reads the cooldown in its success
        // callback.
        DeviceStore::Save(cooldownKey, DeviceClock::Now().addSecs(cooldownSeconds));
        reply.Succeed();
    };
    const auto onFailure = [this, reply](const RequestFailure& why) {
        isAsking = false;
        reply.Fail(why);
    };
    nakamaManager.SendHeartRequest(groupId, {*this, onSuccess, onFailure});
}

void ClanLives::DonateHeart(const HeartRequest& request, Reply<> reply) {
    if (gift.IsOnItsWay()) return;
    // Begin runs before the call, so the count is stored before the request leaves.
    nakamaManager.DonateHeart({{"group_id", request.group_id}, {"target_user_id", request.user_id}}, gift.Begin(reply));
}

void ClanLives::UpdateFreeLive(const QString& giverName, Reply<> reply) {
    if (lifeUse.IsOnItsWay()) return;
    nakamaManager.UpdateFreeLives({{"heart_user_display_name", giverName}}, lifeUse.Begin(reply));
}

std::vector<QString> ClanLives::WaitingLives() {
    return AccountHearts().free_lives;
}

bool ClanLives::LeadsToClanPage() {
    return MenuPort::Find() && ServiceLocator::Find<ClanManager>().IsWithoutClan();
}

/// Heard here and not in the chat, so that a life given during a level is there when the player needs it.
void ClanLives::HearMessage(const ChannelMessage& entry, bool realTime) {
    const bool isOwnUpdate =
        realTime && entry.code == MessageCode::Edited && ChatRules::SenderOf(entry) == nakamaManager.UserID();
    if (!isOwnUpdate || ChatRules::BodyOf(entry).type != MessageTypes::heartRequest) return;
    ServiceLocator::Find<BIManager>().GameAnalyticsDesign("Clan", "Help", "Receive");
    ServiceLocator::Find<ProfileManager>().RefreshProfileData();
}

}  // namespace nelka
