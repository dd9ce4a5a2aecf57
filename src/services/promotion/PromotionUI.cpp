/*
 * Drives the two promotion buttons of the home screen. Both stay hidden below the unlock level,
 * refresh on EventBroker's update event, read their state from PromotionManager and open the
 * matching popup when tapped.
 */
#include "services/promotion/PromotionUI.h"

#include "core/EventBroker.h"
#include "core/ServiceLocator.h"
#include "core/audio/TapButton.h"
#include "core/overlay/ClientCoordinator.h"
#include "server/save/SaveAndLoadData.h"
#include "services/promotion/PromotionManager.h"
#include "services/promotion/PromotionPopups.h"

namespace nelka {
namespace {

// LevelIndex counts from 0, so the limit of 15 is met at the level whose number is 16.
bool IsUnlocked() {
    return SaveAndLoadData::LevelIndex() >= PromotionManager::unlockAtLevel;
}

}  // namespace

PromotionUI::PromotionUI() : promotionManager(ServiceLocator::Find<PromotionManager>()) {
    SetActive(false);
    // A locked slot adds no listener, so it stays hidden for the life of this object, even if the
    // level is reached meanwhile.
    if (!IsUnlocked()) return;
    Self<TapButton>().OnClick(*this, [this] { Open(); });
    EventBroker::OnUpdatePromotionUI.Add(*this, [this] { setup = Setup(); });
    setup = Setup();
}

/// The service announces the end of the rest, which sets the slot up anew.
Task PromotionUI::Setup() {
    while (!promotionManager.TryGetPromotionData()) {
        // Needed inside the loop because a later run may start while the slot is visible.
        SetActive(false);
        co_await NextFrame();
    }
    const bool hasSponsor = promotionManager.TryGetPromotionData()->active;
    coinAdSection.SetActive(!hasSponsor);
    sponsorIcon.SetActive(hasSponsor);
    sponsorIcon.SetPicture(promotionManager.IconTexture());
    SetActive(true);
    if (!promotionManager.isPromotionRewarded()) co_return timer.SetText(Extention::ToFixFarsi("آماده"));
    co_await ShowPromotionCountdown(*this, timer);
}

void PromotionUI::Open() {
    const PromotionData* const data = promotionManager.TryGetPromotionData();
    if (!data) return;
    // Resting is tested first, so that neither the sponsor nor the ad is offered before the slot
    // reopens.
    if (promotionManager.isPromotionRewarded()) return OpenOverlay<Popup_NoPromotion>().Setup();
    if (data->active) return OpenOverlay<Popup_Promotion>().Setup(*data);
    OpenOverlay<Popup_CoinAd>();
}

TorvikPromotionUI::TorvikPromotionUI() {
    // The level is tested once, at construction; the reward flag is read anew on each update.
    const auto check = [this, isUnlocked = IsUnlocked()] {
        SetActive(isUnlocked && !ServiceLocator::Find<PromotionManager>().isTorvikPromotionRewarded());
    };
    check();
    EventBroker::OnUpdatePromotionUI.Add(*this, check);
    Self<TapButton>().OnClick(*this, [] { OpenOverlay<Popup_TorvikPromotion>(); });
}

}  // namespace nelka
