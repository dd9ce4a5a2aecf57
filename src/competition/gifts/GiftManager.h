#pragma once

#include <map>
#include <optional>

#include "competition/announcements/DeveloperAnnouncement.h"
#include "competition/gifts/Gift.h"
#include "core/IService.h"
#include "core/time/Backoff.h"
#include "engine/Event.h"
#include "server/Reply.h"

namespace nelka {

class NakamaManager;

/// Gift codes and the operators' announcements. Both lists are read once a run, with retries until they arrive.
class GiftManager : public IService {
public:
    /// Public gifts are offered from this level index on.
    static constexpr int unlockAtLevel = 15;

    GiftManager();

    /// Redeems a code. The server does so only once, so its reward is stored until ClaimGift pays it.
    void VerifyGiftCode(const QString& code, Reply<Reward_Config> reply);
    /// By code.
    static std::map<QString, Reward_Config> UnclaimedGifts();
    void ClaimGift(const QString& code);
    /// Redeems a public gift and pays what it promised.
    void ClaimPublicGift(const Gift& gift, Reply<> reply);

    /// The public gifts that the player is to be offered now.
    std::vector<Gift> GiftsToShow() const;
    /// The unseen announcements of these scopes, scope by scope.
    AnnouncementList AnnouncementsToShow(const std::vector<AnnouncementScope>& scopes,
                                         std::optional<AnnouncementMode> mode) const;

    Event<> onGiftCodeRecieved;
    /// Public gifts are offered in one batch a run.
    bool showGifts = true;

private:
    void GetPublicGiftCodes();
    void OnPublicGiftCodes(const std::vector<Gift>& gifts);
    void GetDeveloperAnnouncements();

    NakamaManager& nakamaManager;
    std::vector<Gift> publicGiftCodes;
    AnnouncementList announcements;
    Backoff giftsRetry{1.2};
    Backoff announcementsRetry{2};
};

}  // namespace nelka
