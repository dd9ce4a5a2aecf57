#pragma once

#include "core/IService.h"
#include "core/content/Banner.h"
#include "core/time/Backoff.h"
#include "economy/offers/OfferData.h"
#include "economy/offers/RemoteOfferData.h"

namespace nelka {

/// Decides which timed offers the player is shown: those of the schedule, the welcome offers of the first three days
/// and the one that the server sets up. It counts how often each has been completed.
class OffersEventManager : public IService {
public:
    static constexpr int unlockAtLevel = 15;

    explicit OffersEventManager(OfferData offerData = OfferData::Load());

    /// The player has come far enough, and purchases are offered.
    static bool IsUnlocked();
    static QDateTime welcomeOfferEndDate();

    /// At most three, the dearest first. Once there are any they stay for the run, even if they end or are used up.
    const std::vector<OffersEventData>& GetActivePanels();
    /// Neither used up nor over.
    static bool IsOnSale(const OffersEventData& offer);
    /// The scheduled offer that starts next, or null.
    const OffersEventData* NextOffer() const;

    /// The completions of that kind in its active window.
    int OffersAvaliablty(OfferPanelType offerPanelType);
    void OfferClaimAllRewardKey(OfferPanelType offerPanelType, int avaliableNumber);
    /// Grants a free bundle.
    void ProcessRewards(const RewardList& bundleReward, const QString& ResourceString, bool isFreePack);

    /// For a player short of coins: queues the active offers, the remote offer and last the shop.
    void OpenActiveOffers();
    void TryShowRemoteOffer(std::function<void()> onPurchaseSucess = {});

    /// The last one that the server has sent, once its picture is there.
    std::optional<RemoteOfferData> TryGetRemoteOfferData() const;
    const QString& backgroundSprite() const { return background.Picture(); }

    // The menu opens the offers by itself once a run, and then clears these.
    bool showOffers = true;
    bool showRemoteOffer = true;

private:
    const std::vector<OffersEventData>& Schedule() const;
    void AddScheduledOffers();
    void AddWelcomeOffers();
    void FetchRemoteOffer();

    const OfferData offerData;
    std::vector<OffersEventData> actviePanels;
    RemoteOfferData remoteOfferData;
    Banner background{"BasicRemoteOffer.png", {500, 908}};
    Backoff retry{2};
};

}  // namespace nelka
