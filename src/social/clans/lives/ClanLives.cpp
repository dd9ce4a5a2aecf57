#include "social/clans/lives/ClanLives.h"

#include "core/EventBroker.h"
#include "core/ServiceLocator.h"
#include "economy/energy/EnergyManager.h"
#include "economy/wallet/CurrencyManager.h"
#include "engine/Time.h"
#include "platform/store/DeviceStore.h"
#include "server/NakamaManager.h"
#include "services/analytics/BIManager.h"
#include "social/clans/chat/ChatRules.h"
#include "social/profile/ProfileManager.h"

namespace nelka {
namespace {

const QString cooldownKey = "HEART-REQUEST-TIME";

}  // namespace

ClanLives::ClanLives(NakamaManager& nakamaManager) : nakamaManager(nakamaManager) {
    EventBroker::OnMessageRecieve.Add(*this, &ClanLives::HearMessage);
}

QDateTime ClanLives::HeartRequestCooldown() const {
    return DeviceStore::Load(cooldownKey, QDateTime());
}

void ClanLives::ClearCooldown() {
    DeviceStore::Save(cooldownKey, QDateTime());
}

void ClanLives::SendHeartRequest(const QString& groupId, Reply<> reply) {
    if (isAsking) return;
    const auto startCooldown = [] { DeviceStore::Save(cooldownKey, DeviceClock::Now().addSecs(cooldownSeconds)); };
    nakamaManager.SendHeartRequest(groupId, Hold(isAsking, reply, startCooldown));
}

void ClanLives::DonateHeart(const HeartRequest& request, Reply<> reply) {
    if (isGiving) return;
    const auto reward = [] {
        ServiceLocator::Find<CurrencyManager>().UpdateCurrency(CurrencyType::COIN, coinsPerGift);
        ServiceLocator::Find<BIManager>().GameAnalyticsDesign("Clan", "Help", "Made");
    };
    nakamaManager.DonateHeart({{"group_id", request.group_id}, {"target_user_id", request.user_id}},
                              Hold(isGiving, reply, reward));
}

void ClanLives::UpdateFreeLive(const QString& giverName, Reply<> reply) {
    if (isUsing) return;
    const auto addHeart = [] {
        ServiceLocator::Find<EnergyManager>().AddEnergy(1);
        ServiceLocator::Find<ProfileManager>().RefreshProfileData();
        EventBroker::CallOnUpdateFreeLives();
    };
    nakamaManager.UpdateFreeLives({{"heart_user_display_name", giverName}}, Hold(isUsing, reply, addHeart));
}

std::vector<QString> ClanLives::WaitingLives() {
    const Json metadata = ServiceLocator::Find<ProfileManager>().GetProfileData();
    const QString record = FromJson<QString>(Member(metadata, "HeartData")).value_or(QString());
    return FromJsonText<HeartData>(record).value_or(HeartData()).free_lives;
}

Reply<> ClanLives::Hold(bool& isBusy, Reply<> reply, std::function<void()> effect) {
    const auto onSuccess = [&isBusy, reply, effect] {
        isBusy = false;
        effect();
        reply.Succeed();
    };
    const auto onFailure = [&isBusy, reply] {
        isBusy = false;
        reply.Fail();
    };
    isBusy = true;
    return {*this, onSuccess, onFailure};
}

/// Heard here and not in the chat, so that a life given during a level is there when the player needs it.
void ClanLives::HearMessage(const ChannelMessage& entry, bool realTime) {
    const bool isOwnUpdate = realTime && entry.code == MessageCode::Edited && entry.senderId == nakamaManager.UserID();
    if (!isOwnUpdate || ChatRules::BodyOf(entry).type != MessageTypes::heartRequest) return;
    ServiceLocator::Find<BIManager>().GameAnalyticsDesign("Clan", "Help", "Receive");
    ServiceLocator::Find<ProfileManager>().RefreshProfileData();
}

}  // namespace nelka
