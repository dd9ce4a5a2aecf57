/*
 * Shows one cell of a tier's row and handles its taps, asking SeasonPass() for the state anew each
 * time instead of storing it. Make fixes the initial look, and the constructor subscribes the cell
 * to the show and hide events. A claim goes to SeasonPass() first, and the hide event then updates
 * the cells.
 */
#include "events/season_pass/panel/Panel_TavoPass_Tier_Reward.h"

#include "core/EventBroker.h"
#include "core/audio/AudioManager.h"
#include "economy/rewards/RewardData.h"
#include "events/season_pass/SeasonScreens.h"
#include "events/season_pass/offers/PassOffers.h"
#include "events/season_pass/panel/PassCloud.h"

namespace nelka {

using enum BattlePassRewardState;

Panel_TavoPass_Tier_Reward& Panel_TavoPass_Tier_Reward::Make(const Node& place, const TavoPassTierData& tierData,
                                                             RewardList shown, PassCloud& cloud) {
    const BattlePassRewardState state = SeasonPass().GetRewardState(tierData);
    QVariantMap look{{"kind", int(tierData.Kind())}, {"locked", state == Locked}, {"claimed", state == Claimed}};
    if (shown.size() == 1) look["picture"] = RewardData::GetIcon(shown.front().type);
    return InstantiateInState<Panel_TavoPass_Tier_Reward>(look, place, tierData, std::move(shown), cloud);
}

Panel_TavoPass_Tier_Reward::Panel_TavoPass_Tier_Reward(const TavoPassTierData& tierData, RewardList rewards,
                                                       PassCloud& cloud)
    : tierData(tierData), shown(std::move(rewards)), cloud(cloud) {
    // `shown` must not be empty, since front() is read. It is the member that is used, as the
    // parameter has been moved from.
    if (!IsChest()) Child<Label>("rewardCounter").SetText(PassAmountText(shown.front()));
    // With tier 5 last shown, a claimable tier 4 has its button at once, while tier 5 waits for
    // ShowClaimButton after its bar has filled.
    claimButton.SetActive(State() == Claimable && tierData.tierNumber < SeasonPass().lastShownTierNumber.Get());

    Self<Button>().OnClick(*this, &Panel_TavoPass_Tier_Reward::OnClick);
    EventBroker::OnShowTavoPassClaimButton.Add(*this, &Panel_TavoPass_Tier_Reward::ShowClaimButton);
    EventBroker::OnHideTavoPassClaimButton.Add(*this, &Panel_TavoPass_Tier_Reward::HideClaimButton);
}

BattlePassRewardState Panel_TavoPass_Tier_Reward::State() const {
    return SeasonPass().GetRewardState(tierData);
}

void Panel_TavoPass_Tier_Reward::OnClick() {
    if (State() == Claimable) return ClaimReward();
    AudioManager::PlaySound_Tap();
    // A locked chest still opens its contents; only a locked single reward leads to the offer.
    State() == Locked && !IsChest() ? OpenPassOfferFor(tierData.Kind()) : OpenPopup();
}

void Panel_TavoPass_Tier_Reward::OpenPopup() {
    if (State() == Claimed) return cloud.Show(node, "جایزه رو دریافت کردی");
    if (IsChest()) return cloud.Show(node, {}, shown);
    // Left for a single reward that is not claimed and that OnClick found neither claimable nor
    // locked.
    cloud.Show(node,
               "تخم‌مرغ‌های بیشتری جمع کن تا این جایزه رو به دست بیاری ");
}

void Panel_TavoPass_Tier_Reward::ClaimReward() {
    if (!SeasonPass().ClaimReward(tierData)) return;
    AudioManager::Play("POP");
    // Broadcast instead of applied here, because a row of two rewards has two cells and one claim
    // takes both.
    EventBroker::CallOnHideTavopassClaimButton(tierData.tierNumber, tierData.Kind());
}

void Panel_TavoPass_Tier_Reward::ShowClaimButton(int tier, TavoPassType kind) {
    if (IsOf(tier, kind) && State() == Claimable) claimButton.SetActive(true);
}

void Panel_TavoPass_Tier_Reward::HideClaimButton(int tier, TavoPassType kind) {
    if (!IsOf(tier, kind)) return;
    claimButton.SetActive(false);
    node.Set("claimed", true);
    Self<Animator>().Play("claim");
}

}  // namespace nelka
