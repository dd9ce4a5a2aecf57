/*
 * Fills one cell and can fill it again later. Every kind of content goes through SetUpPicture,
 * which first undoes whatever an earlier use or claim left behind. ClaimReward then fades the cell
 * out until the next set-up.
 */
#include "economy/rewards/display/SingleRewardPack.h"

#include "economy/rewards/RewardData.h"

namespace nelka {

void SingleRewardPack::SetUp(const BundleReward& singleReward) {
    SetUpPicture(RewardData::GetIcon(singleReward.type), RewardAmountText(singleReward));
}

void SingleRewardPack::SetUpChest(const RewardList& chestReward) {
    // Has to come first, because it hides the chest box that the lines below switch on.
    SetUpPicture("rewards/chest", "");
    // Set before the panel is looked up; SetUpPicture likewise looks for old contents only where
    // this property is set.
    chestBox.Set("active", true);
    chestBox.SetActive(true);
    const Node contents = chestBox.Find("chestRewardPanel");
    for (const BundleReward& reward : chestReward)
        InstantiateFrom<SingleRewardPack>("SingleChestReward", contents).SetUp(reward);
}

void SingleRewardPack::SetupGem(int amount) {
    SetUpPicture(RewardData::GetGemIcon(), Extention::ToFixFarsi(amount));
}

void SingleRewardPack::SetUpPicture(const QString& picture, const QString& amountText) {
    // A claim still under way would go on to hide the amount and fade the new content.
    StopJobs();
    // An unknown type has an empty picture, which is what hides its cell.
    SetActive(!picture.isEmpty());
    node.SetOpacity(1);
    chestBox.SetActive(false);
    chestBox.SetOpacity(1);
    if (chestBox.Get("active").toBool()) chestBox.Find("chestRewardPanel").DestroyChildren();
    rewardImage.SetPicture(picture);
    rewardImage.SetDissolve(0);
    rewardAmountText.SetText(amountText);
    rewardAmountText.SetActive(true);
}

Task SingleRewardPack::ClaimReward() {
    sparkleMaker.Set("active", true);
    As<ParticleSystem>(sparkleMaker.Find("sparkles")).Play();
    // The dissolve spans the full 0.5 seconds, alongside two fades of 0.25 each: first the chest
    // box, then the whole cell.
    PropertyTo(rewardImage, "dissolve", 1, claimSeconds).SetEase(Ease::Linear);
    co_await FadeTo(chestBox, 0, claimSeconds / 2);
    // Hidden halfway through, and shown again by SetUpPicture.
    rewardAmountText.SetActive(false);
    co_await FadeTo(node, 0, claimSeconds / 2).SetEase(Ease::InQuad);
}

}  // namespace nelka
