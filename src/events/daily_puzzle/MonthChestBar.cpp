/*
 * Builds the row of chests for one month and handles their claims. The constructor fills in the
 * bar and labels, creates the chest nodes from their states, then gives each its rewards and
 * button. A tap goes through MonthChests, which decides and pays, and the bar then redraws that
 * chest and plays the animation. The win count stays as it was on construction, while claims are
 * read from the store each time.
 */
#include "events/daily_puzzle/MonthChestBar.h"

#include "core/ServiceLocator.h"
#include "core/audio/AudioManager.h"
#include "economy/rewards/RewardData.h"
#include "economy/rewards/display/ChestClaim.h"
#include "economy/rewards/display/ChestRewardSections.h"
#include "economy/rewards/display/SingleRewardPack.h"
#include "events/daily_puzzle/DailyPazzleManager.h"

namespace nelka {
namespace {

const RewardList& RewardsOf(int chest) {
    return ServiceLocator::Find<DailyPazzleManager>().dailyPuzzleData.RewardsOf(chest);
}

}  // namespace

MonthChestBar::MonthChestBar(Behaviour& panel, PersianMonth month) : panel(panel), chests(month) {
    Child<Slider>("ChestSlider").SetValue(chests.BarValue());
    Child<Label>("winCountText").SetNumber(chests.wins);
    Child<Label>("chestMonthText").SetText(month.Name());
    // Must run before SetUpChest, which indexes the chestTransforms gathered here.
    MakeChests();
    for (int chest = 0; chest < MonthChests::chestCount; ++chest) SetUpChest(chest);
}

/// The chests are made in their state, each with only the parts of that state.
void MonthChestBar::MakeChests() {
    QVariantList states;
    for (int chest = 0; chest < MonthChests::chestCount; ++chest) {
        states.push_back(QVariantMap{
            {"claimable", chests.CanClaim(chest)},
            {"claimed", chests.IsClaimed(chest)},
            {"progress", QString("%1 برد").arg(chests.WinsNeeded(chest))},
            {"containers", DailyPuzzleData::mostRewards.at(chest) / ChestRewardSections::perContainer},
        });
    }
    // The chest nodes come from this list, so they can be looked up only after it is set. Their
    // order gives each chest its index.
    node.Set("chests", states);
    chestTransforms = Children<Node>("chest");
}

void MonthChestBar::SetUpChest(int chest) {
    const Node& place = chestTransforms[chest];
    const RewardList& rewards = RewardsOf(chest);
    Attach<ChestRewardSections>(place.Find("rewardSections"))
        .Show(int(rewards.size()), [&](SingleRewardPack& cell, int reward) { cell.SetUp(rewards[reward]); });
    // A chest only ever stops being claimable, so its button is there now or never.
    if (const Node claim = place.Find("chestClaimButton")) {
        As<Button>(claim).OnClick(*this, [this, chest] { OnClickClaim(chest); });
    }
}

void MonthChestBar::ShowChest(int chest) const {
    chestTransforms[chest].Set("claimable", chests.CanClaim(chest));
    chestTransforms[chest].Set("claimed", chests.IsClaimed(chest));
}

void MonthChestBar::OnClickClaim(int chest) {
    // Claim checks the state again, so a second tap on a claimed chest gets no sound or animation.
    if (!chests.Claim(chest)) return;
    // Claim has stored the new state by now, so reading it again turns claimable off and claimed
    // on.
    ShowChest(chest);
    AudioManager::Play("OPEN_CHEST");
    std::vector<ChestClaimItem> items;
    for (const BundleReward& reward : RewardsOf(chest)) items.push_back({RewardData::GetIcon(reward.type), {}});
    // This is for show alone: the rewards were already added in Claim, and the items carry their
    // icons.
    PlayChestClaim(panel, chestTransforms[chest].Find("chestPicture"), std::move(items));
}

}  // namespace nelka
