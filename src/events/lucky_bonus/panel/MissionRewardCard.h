#pragma once

#include "engine/Behaviour.h"
#include "events/lucky_bonus/LuckyBonusData.h"

namespace nelka {

class RewardRows;

/// How a mission's prize is shown: a chest with the gain, or coins with their number.
QString PrizePicture(const MissionRewardDetails& mission);
QString PrizeText(const MissionRewardDetails& mission, int gain);
void ShowChestLines(RewardRows& rows, const MissionRewardDetails& mission, int gain);

/// One mission's prize on the ladder.
class MissionRewardCard : public Behaviour {
public:
    MissionRewardCard(const MissionRewardDetails& rewardDetails, int missionNumber);

    void ChangeWinningGain(int gain) { rewardText.SetText(PrizeText(rewardDetails, gain)); }
    /// The card of the mission to play, which is neither locked nor done, is the large one.
    void SetState(bool isLocked, bool isDone);
    void ShowTik();

    const MissionRewardDetails& rewardDetails;
    const Image rewardIcon = Child<Image>("rewardIcon");

private:
    Label rewardText = Child<Label>("rewardText");
    Node tikIcon = Child<Node>("tikIcon");
    Node lockIcon = Child<Node>("lockIcon");
};

}  // namespace nelka
