/*
 * Builds one tier's row as the player last saw it, judged by lastShownTierNumber, and later
 * animates it to reached. The constructor sets bar, shade and borders at once, while the reward
 * cells may follow some frames later. Filling the bar ends with events that let the row's cells
 * show their claim buttons.
 */
#include "events/season_pass/panel/Panel_TavoPass_Tier.h"

#include "core/EventBroker.h"
#include "events/season_pass/SeasonScreens.h"
#include "events/season_pass/panel/Panel_TavoPass_Tier_Reward.h"
#include "events/season_pass/panel/PassCloud.h"

namespace nelka {

namespace {

constexpr double fillSeconds = 25 / 60.0;
constexpr int rowsInSight = 4;
constexpr size_t mostCellsInARow = 2;

}  // namespace

Panel_TavoPass_Tier::Panel_TavoPass_Tier(int number, PassCloud& cloud) : number(number), cloud(cloud) {
    Child<Label>("tierNumber").SetNumber(number);
    const int lastShown = SeasonPass().lastShownTierNumber.Get();
    // With tier 10 last shown, row 15 waits 5 - 2 = 3 frames, while row 11 gets -1 and so waits
    // none. The min measures from the last tier when the stored number lies beyond it.
    AddCellsAfter(std::abs(number - std::min(lastShown, TavoPassManager::TavoPassTierCount)) - rowsInSight / 2);
    node.Set("shaded", number >= lastShown);
    progressBar.SetValue(number < lastShown ? 1 : 0);
    if (number == lastShown) node.Set("borderShift", 0);
    gemButton.OnClick(*this, &Panel_TavoPass_Tier::OpenGemInfoBox);
}

/// The panel opens at the tier that was shown last. The rows far from it can fill while it does.
Task Panel_TavoPass_Tier::AddCellsAfter(int frames) {
    for (; frames > 0; --frames) co_await NextFrame();
    for (const TavoPassTierData& row : SeasonPass().GetTierData().tierData) {
        if (row.tierNumber == number) AddCells(row);
    }
}

void Panel_TavoPass_Tier::AddCells(const TavoPassTierData& row) {
    const bool isPremium = row.Kind() == TavoPassType::PremimumPass;
    const Node place = Child<Node>(isPremium ? "premiumReward" : "otherRewards");
    const RewardList rewards = row.Rewards();
    // Two non-premium rewards get a cell each, three share one chest. Split cells carry the same
    // row, so a claim on one settles both.
    if (isPremium || rewards.size() > mostCellsInARow) {
        Panel_TavoPass_Tier_Reward::Make(place, row, rewards, cloud);
        return;
    }
    for (const BundleReward& reward : rewards) Panel_TavoPass_Tier_Reward::Make(place, row, RewardList{reward}, cloud);
}

Task Panel_TavoPass_Tier::FillProgressWithAnimation() {
    node.Set("shaded", false);
    co_await PropertyTo(progressBar, "value", 1, fillSeconds).SetEase(Ease::Linear);
    // Sent only once the bar is full. Cells ignore tiers and kinds other than their own.
    for (const TavoPassType kind : EnumValues<TavoPassType>()) EventBroker::CallOnShowTavoPassClaimButton(number, kind);
    Punch(gemButton);
}

void Panel_TavoPass_Tier::OpenGemInfoBox() {
    if (progressBar.Value() < 1)
        cloud.Show(gemButton,
                   "مرحله‌ها رو ببر و تخم‌مرغ جمع کن تا به این پله برسی");
}

}  // namespace nelka
