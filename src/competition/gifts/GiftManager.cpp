/*
 * Fetches the public gifts and the announcements at construction, filters them for display, and
 * turns codes into paid rewards. A code goes in two steps: VerifyGiftCode puts the reward in the
 * device store, and ClaimGift takes it out and pays. A public gift is paid as soon as the server
 * accepts it, with a marker in the store that lets OnPublicGiftCodes pay later if the answer got
 * lost. NakamaManager must be in the ServiceLocator before this is constructed.
 */
#include "competition/gifts/GiftManager.h"

#include "core/ServiceLocator.h"
#include "economy/rewards/RewardManager.h"
#include "economy/wallet/CurrencyManager.h"
#include "engine/Time.h"
#include "platform/store/DeviceStore.h"
#include "server/ClaimToken.h"
#include "server/NakamaManager.h"
#include "server/save/SaveAndLoadData.h"
#include "server/storage/Collections.h"
#include "services/analytics/BIManager.h"
#include "services/notifications/NotificationManager.h"

namespace nelka {
namespace {

const QString unclaimedKey = "UNCLAIMED-GIFT-CODES";

/// Stored from the claim of a public gift to its answer. If that never comes, the next list says who has the gift.
QString TransitKey(const QString& code) {
    // Spaces at the ends and letter case don't matter: " ab12 " and "AB12" share one key.
    return "GIFT-IN-TRANSIT-" + code.trimmed().toUpper();
}

QString ClaimOf(const QString& code) {
    return "GIFT-" + code.trimmed().toUpper();
}

void Pay(const QString& code, const Reward_Config& config) {
    // The marker goes first, so a later list can't pay the same gift again.
    DeviceStore::DeleteKey(TransitKey(code));
    ClaimToken::Forget(ClaimOf(code));
    ServiceLocator::Find<RewardManager>().AddRewards(config.Rewards.rewards, "Others");
    if (config.GemCount > 0) {
        ServiceLocator::Find<CurrencyManager>().UpdateCurrency(CurrencyType::DCURRENCY, config.GemCount, "Others");
    }
    ServiceLocator::Find<BIManager>().GameAnalyticsDesign("Gift_Code", "Claim", code,
                                                          QString::number(SaveAndLoadData::LevelIndex()));
}

bool HasExpired(const DeveloperAnnouncement& announcement) {
    // Only the Special scope expires, at the very second of its date: with 1000 it still shows at
    // 999 and is gone at 1000.
    return announcement.scope == AnnouncementScope::Special &&
           DeviceClock::UtcNow().toSecsSinceEpoch() >= announcement.ExpirationDate;
}

}  // namespace

GiftManager::GiftManager() : nakamaManager(ServiceLocator::Find<NakamaManager>()) {
    GetPublicGiftCodes();
    GetDeveloperAnnouncements();
}

void GiftManager::VerifyGiftCode(const QString& code, Reply<Reward_Config> reply) {
    const auto keep = [code, reply](const Reward_Config& config) {
        auto unclaimed = UnclaimedGifts();
        // Filed under the code exactly as given, not trimmed or upper-cased, so ClaimGift needs
        // the same spelling.
        unclaimed[code] = config;
        // The code may be a public one with a marker from an earlier claim; left in place, the
        // next list could pay it a second time.
        DeviceStore::DeleteKey(TransitKey(code));
        ClaimToken::Forget(ClaimOf(code));
        DeviceStore::Save(unclaimedKey, unclaimed);
        reply.Succeed(config);
    };
    nakamaManager.VerifyGiftCode<Reward_Config>(code, ClaimToken::For(ClaimOf(code)), {*this, keep, reply.PassOn()});
}

std::map<QString, Reward_Config> GiftManager::UnclaimedGifts() {
    return DeviceStore::Load(unclaimedKey, std::map<QString, Reward_Config>());
}

void GiftManager::ClaimGift(const QString& code) {
    auto unclaimed = UnclaimedGifts();
    // Taken out and saved before paying, so a second call for the code finds nothing and returns.
    const auto gift = unclaimed.extract(code);
    if (!gift) return;
    DeviceStore::Save(unclaimedKey, unclaimed);
    Pay(code, gift.mapped());
}

void GiftManager::ClaimPublicGift(const Gift& gift, Reply<> reply) {
    // Pays the listed reward and ignores the one in the answer. The lambda holds its own copy of
    // the gift, since the answer may come after this call has ended.
    const auto pay = [gift, reply](const Reward_Config&) {
        Pay(gift.Code, gift.RewardConfig);
        reply.Succeed();
    };
    DeviceStore::Save(TransitKey(gift.Code), true);
    nakamaManager.VerifyGiftCode<Reward_Config>(gift.Code, ClaimToken::For(ClaimOf(gift.Code)),
                                                {*this, pay, reply.PassOn()});
}

std::vector<Gift> GiftManager::GiftsToShow() const {
    if (!showGifts || SaveAndLoadData::LevelIndex() < unlockAtLevel) return {};
    std::vector<Gift> gifts = publicGiftCodes;
    std::erase_if(gifts,
                  [&](const Gift& gift) { return !gift.IsOfferedTo(nakamaManager.UserID(), DeviceClock::Now()); });
    return gifts;
}

AnnouncementList GiftManager::AnnouncementsToShow(const std::vector<AnnouncementScope>& scopes,
                                                  std::optional<AnnouncementMode> mode) const {
    const QStringList seen = SeenDeveloperAnnouncements::Load();
    AnnouncementList queue;
    for (const AnnouncementScope scope : scopes) {
        // The outer loop gives the order: all of the first scope, then the next. No mode means any
        // mode.
        std::ranges::copy_if(announcements, std::back_inserter(queue), [&](const DeveloperAnnouncement& announcement) {
            return announcement.scope == scope && (!mode || announcement.mode == mode) &&
                   !seen.contains(announcement.ID) && !HasExpired(announcement);
        });
    }
    return queue;
}

void GiftManager::GetPublicGiftCodes() {
    nakamaManager.GetPublicGiftCode<Gift>({*this, [this](const std::vector<Gift>& gifts) { OnPublicGiftCodes(gifts); },
                                           [this] { giftsRetry.Schedule([this] { GetPublicGiftCodes(); }); }});
}

void GiftManager::OnPublicGiftCodes(const std::vector<Gift>& gifts) {
    publicGiftCodes = gifts;
    onGiftCodeRecieved.Raise();
    for (const Gift& gift : gifts) {
        const Reward_Config& config = gift.RewardConfig;
        const bool isRedeemed = std::ranges::count(gift.Users, nakamaManager.UserID()) > 0;
        // The player is among the users but the marker is still there: the server took the claim,
        // yet it wasn't paid here. Pay removes the marker.
        if (isRedeemed && DeviceStore::KeyExists(TransitKey(gift.Code))) Pay(gift.Code, config);
        if (!config.ShowNotification) continue;
        ServiceLocator::Find<NotificationManager>().RegisterNotification(
            config.NotificationHeader, config.NotificationText, config.NotificationDate, config.NotificationKey);
    }
}

void GiftManager::GetDeveloperAnnouncements() {
    const auto keep = [this](const DeveloperAnnouncements& record) {
        // Filtered by the level at the moment of arrival; later levels don't change the list.
        announcements = record.For(nakamaManager.UserID(), SaveAndLoadData::LevelIndex());
    };
    const auto retry = [this] { announcementsRetry.Schedule([this] { GetDeveloperAnnouncements(); }); };
    nakamaManager.GetStorageObjects<DeveloperAnnouncements>(Collections::announcement::developer_announcement,
                                                            {*this, keep, retry});
}

}  // namespace nelka
