/*
 * Turns a mission's prize into a picture, a text and chest lines, for the cards on the ladder and
 * for the panel's claim view alike. A card keeps only a reference to its mission, which must
 * outlive it.
 */
#include "events/lucky_bonus/panel/MissionRewardCard.h"

#include "economy/rewards/RewardData.h"
#include "economy/rewards/display/RewardRows.h"
#include "engine/Persian.h"

namespace nelka {
namespace {

constexpr double bigScale = 1.25;
constexpr double smallScale = 0.85;
constexpr double scaleSeconds = 1;

QString TimesText(int amount) {
    return Extention::ToFixFarsi(QString("X%1").arg(amount));
}

}  // namespace

QString PrizePicture(const MissionRewardDetails& mission) {
    // The first reward decides the picture, so a mission must have one. Coins step up every 50 and
    // stop at picture 5: 120 gives 1 + 2 = 3, and 200 or more gives 5.
    const int coins = mission.bundleRewards.front().amount;
    if (mission.IsChest) return coins < 100 ? "rewards/chest_blue" : "rewards/chest_purple";
    return QString("rewards/coins_%1").arg(std::min(1 + coins / 50, 5));
}

QString PrizeText(const MissionRewardDetails& mission, int gain) {
    // At gain 3 a chest reads X3, and 50 coins read X150.
    return TimesText(mission.IsChest ? gain : gain * mission.bundleRewards.front().amount);
}

void ShowChestLines(RewardRows& rows, const MissionRewardDetails& mission, int gain) {
    // The rows are reused, so the last prize's must go even when this one is no chest.
    rows.Clear();
    if (!mission.IsChest) return;
    for (const auto& [type, amount] : mission.Prize(gain)) {
        rows.AddCell().SetUpPicture(RewardData::GetIcon(type), TimesText(amount));
    }
}

MissionRewardCard::MissionRewardCard(const MissionRewardDetails& rewardDetails, int missionNumber)
    : rewardDetails(rewardDetails) {
    node.Set("number", missionNumber + 1);
    node.SetScale(smallScale);
    rewardIcon.SetPicture(PrizePicture(rewardDetails));
}

void MissionRewardCard::SetState(bool isLocked, bool isDone) {
    const bool isCurrent = !isLocked && !isDone;
    lockIcon.SetActive(isLocked);
    tikIcon.SetActive(isDone);
    node.Set("current", isCurrent);
    node.StopTweens();
    ScaleTo(node, isCurrent ? bigScale : smallScale, scaleSeconds);
}

void MissionRewardCard::ShowTik() {
    tikIcon.SetActive(true);
    Punch(tikIcon, 0.6, 0.4);
}

}  // namespace nelka
