/*
 * Builds the list of timed offers from the schedule and the welcome offers, and looks after the
 * server's offer separately. The list is filled on first demand and then kept, while completions
 * live in the device store, so code that needs the present state also asks IsOnSale.
 * OfferClaimAllRewardKey writes the two store entries that IsUsedUp reads. The server's offer
 * starts from its stored copy and is replaced when a fetch succeeds. It can be shown only when its
 * picture is ready.
 */
#include "economy/offers/OffersEventManager.h"

#include "core/EventBroker.h"
#include "core/ServiceLocator.h"
#include "core/overlay/ClientCoordinator.h"
#include "core/startup/GameInitializer.h"
#include "core/time/SetAhead.h"
#include "economy/offers/OfferGrants.h"
#include "economy/offers/popups/OpenOffer.h"
#include "economy/offers/popups/Popup_BasicRemoteOffer.h"
#include "economy/rewards/RewardManager.h"
#include "economy/shop/Panel_Shop.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "server/NakamaManager.h"
#include "server/save/PimloSave.h"
#include "server/save/SaveAndLoadData.h"
#include "services/analytics/BIManager.h"

namespace nelka {
namespace {

const QString welcomeEndKey = "WELCOME-OFFER-END-DATE";
const QString remoteOfferKey = "BASIC-REMOTE-OFFER-DATA";
constexpr int welcomeDays = 3;
constexpr size_t mostOffers = 3;

// Two store entries decide this: the window's ID under the kind's name, and the count under the
// offer's own key. With 3 completions allowed, a count of 2 keeps the offer open and 3 uses it up.
// If the stored ID belongs to another window, the count is disregarded.
bool IsUsedUp(const OffersEventData& offer) {
    const QString kind = EnumName(offer.offerPanelType);
    const bool usedUp = DeviceStore::Load(kind, "") == offer.EventsPanelSavingUniqID &&
                        DeviceStore::Load(offer.avalibleNumberKey, 0) >= offer.avalibleNumber;
    if (usedUp) Log::Debug(kind + " is not for today or claim all the reward");
    return usedUp;
}

}  // namespace

// A stored remote offer that can't be parsed becomes a default one, which is not on sale because
// it is not enabled.
OffersEventManager::OffersEventManager(OfferData offerData)
    : offerData(std::move(offerData)),
      remoteOfferData(
          FromJsonText<RemoteOfferData>(DeviceStore::Load(remoteOfferKey, "")).value_or(RemoteOfferData{})) {
    // Begun while the device's clock stood far ahead, they would be on sale until the clock came back to it.
    const QDateTime welcomeEnd = welcomeOfferEndDate();
    // On a first start no end is stored, so the date is invalid and the period begins now. The
    // limit is 3 * 86400 = 259200 seconds, the length of a fresh period.
    if (!welcomeEnd.isValid() || LiesTooFarAhead(welcomeEnd, welcomeDays * 86400LL)) {
        PimloSave::Save(welcomeEndKey, DeviceClock::Now().addDays(welcomeDays));
    }
    OfferGrants::Define(*this);
    After(0, [this] {
        // The stored offer's picture is requested first, so that offer can be shown even while the
        // server's answer is still awaited or has failed.
        background.Fetch(remoteOfferData.backgroundUrl);
        FetchRemoteOffer();
    });
}

bool OffersEventManager::IsUnlocked() {
    return GameInitializer::Instance().hasPurchase && SaveAndLoadData::LevelIndex() >= unlockAtLevel;
}

QDateTime OffersEventManager::welcomeOfferEndDate() {
    return PimloSave::Load(welcomeEndKey, QDateTime());
}

const std::vector<OffersEventData>& OffersEventManager::GetActivePanels() {
    // An empty result is not kept: each call then searches again, so an offer that starts later in
    // the run can still appear.
    if (!actviePanels.empty()) return actviePanels;
    AddScheduledOffers();
    AddWelcomeOffers();
    // Prices are looked up by the number of the kind, and at() throws if the price list is too
    // short for it. Equal prices keep their order, scheduled offers before welcome offers.
    std::ranges::stable_sort(actviePanels, std::greater(), [this](const OffersEventData& offer) {
        return offerData._offerPrices.at(size_t(offer.offerPanelType)).price;
    });
    return actviePanels;
}

const std::vector<OffersEventData>& OffersEventManager::Schedule() const {
    const QString timeline = ServiceLocator::Find<BIManager>().GetRemoteConfigsValue("offer_timeline_1");
    // Any other configured value selects the ordinary schedule.
    return timeline == "new_time_line" ? offerData._offersEventDataAB : offerData._offersEventData;
}

void OffersEventManager::AddScheduledOffers() {
    const QDateTime now = DeviceClock::Now();
    for (const OffersEventData& offer : Schedule()) {
        // The schedule is ordered by start, so when more than three windows are open, those that
        // began earliest are taken.
        if (actviePanels.size() == mostOffers) break;
        if (IsInWindow(now, offer.startDate, offer.endDate) && !IsUsedUp(offer)) actviePanels.push_back(offer);
    }
}

void OffersEventManager::AddWelcomeOffers() {
    const QDateTime now = DeviceClock::Now();
    const QDateTime end = welcomeOfferEndDate();
    if (end <= now) return;
    // Each offer is copied because its dates are filled in here, while the loaded data stays
    // unchanged.
    for (OffersEventData offer : offerData._welcomeOffersEventData) {
        if (IsUsedUp(offer)) continue;
        offer.startDate.SetDate(now);
        offer.endDate.SetDate(end);
        actviePanels.push_back(offer);
        // Welcome offers push out entries from the front, which is why this runs before the sort
        // by price. Scheduled A, B, C with welcome offers V and W become B, C, V and then C, V, W.
        if (actviePanels.size() > mostOffers) actviePanels.erase(actviePanels.begin());
    }
}

// The start is not checked, so this suits offers whose window has already opened, such as those in
// the active list.
bool OffersEventManager::IsOnSale(const OffersEventData& offer) {
    return DeviceClock::Now() < offer.endDate.GetDate() && !IsUsedUp(offer);
}

const OffersEventData* OffersEventManager::NextOffer() const {
    const QDateTime now = DeviceClock::Now();
    const std::vector<OffersEventData>& schedule = Schedule();
    // The binary search relies on the order of starts. With starts at 10, 12 and 14 o'clock, a
    // call at exactly 12 returns the one at 14. The pointer leads into this manager's own data and
    // must not outlive it.
    const auto next = std::ranges::partition_point(
        schedule, [&](const OffersEventData& offer) { return offer.startDate.GetDate() <= now; });
    return next == schedule.end() ? nullptr : &*next;
}

// Returns the completions made, not those left, and 0 for a kind that is not in the active list.
int OffersEventManager::OffersAvaliablty(OfferPanelType offerPanelType) {
    int completions = 0;
    for (const OffersEventData& offer : GetActivePanels()) {
        if (offer.offerPanelType == offerPanelType) completions = DeviceStore::Load(offer.avalibleNumberKey, 0);
    }
    return completions;
}

// Overwrites the count, so a caller that wants to add one must read the old value first. A kind
// outside the active list saves nothing, and the list itself is not changed.
void OffersEventManager::OfferClaimAllRewardKey(OfferPanelType offerPanelType, int avaliableNumber) {
    const QString kind = EnumName(offerPanelType);
    for (const OffersEventData& offer : GetActivePanels()) {
        if (offer.offerPanelType != offerPanelType) continue;
        DeviceStore::Save(kind, offer.EventsPanelSavingUniqID);
        DeviceStore::Save(offer.avalibleNumberKey, avaliableNumber);
        Log::Debug("OfferPanelType" + kind + "offer.EventsPanelSavingKey" + offer.EventsPanelSavingUniqID +
                   "======================================");
    }
}

void OffersEventManager::ProcessRewards(const RewardList& bundleReward, const QString& ResourceString,
                                        bool isFreePack) {
    ServiceLocator::Find<RewardManager>().AddRewards(bundleReward, ResourceString, isFreePack);
    EventBroker::CallShowPowerupNumbers();
}

void OffersEventManager::OpenActiveOffers() {
    if (!GameInitializer::Instance().hasPurchase) return;
    // Below the unlock level only the shop opens; without purchases not even that.
    if (IsUnlocked()) {
        for (const OffersEventData& offer : GetActivePanels()) OpenOffer(offer);
        TryShowRemoteOffer();
    }
    OpenOverlay<Panel_Shop>();
}

void OffersEventManager::TryShowRemoteOffer(std::function<void()> onPurchaseSucess) {
    // When nothing can be shown, the callback is dropped without being called.
    if (!background.IsReady() || !remoteOfferData.IsOnSale()) return;
    OpenOverlay<Popup_BasicRemoteOffer>().Setup(background.Picture(), remoteOfferData, std::move(onPurchaseSucess));
}

// Tells only that the picture is ready. Whether the offer is on sale is left to the caller.
std::optional<RemoteOfferData> OffersEventManager::TryGetRemoteOfferData() const {
    return background.IsReady() ? std::optional(remoteOfferData) : std::nullopt;
}

void OffersEventManager::FetchRemoteOffer() {
    const auto keep = [this](const RemoteOfferData& offer) {
        remoteOfferData = offer;
        DeviceStore::Save(remoteOfferKey, ToJsonText(offer));
        background.Fetch(offer.backgroundUrl);
    };
    // A failed request leaves the present offer in place and asks again after the backoff's delay.
    const auto tryAgain = [this] { retry.Schedule([this] { FetchRemoteOffer(); }); };
    ServiceLocator::Find<NakamaManager>().GetStorageObjects<RemoteOfferData>(Collections::remote_offer::basic_offer,
                                                                             {*this, keep, tryAgain});
}

}  // namespace nelka
