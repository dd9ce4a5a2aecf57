#pragma once

#include "economy/rewards/display/RewardRows.h"
#include "events/lucky_bonus/panel/MissionRewardCard.h"

namespace nelka {

/// The strip of prize cards, which slides along as missions are won. A tap on a chest shows what it holds.
class LuckyLadder : public Behaviour {
public:
    explicit LuckyLadder(const std::vector<MissionRewardDetails>& missions);

    void ChangeWinningGain(int newGain);
    /// Marks the cards before and after that mission, and slides to it.
    void SetRewardsState(int missionNumber);
    MissionRewardCard& CardOf(int missionNumber) const { return *cards.at(missionNumber); }

private:
    void ShowChestDetails(const MissionRewardCard& card);
    void HideChestDetails();
    Task HideChestDetailsSoon();

    std::vector<MissionRewardCard*> cards;
    int gain = 1;
    const MissionRewardCard* detailedCard = nullptr;
    SoleTask hiding;

    Node rewardGroup = Child<Node>("rewardGroup");
    Node chestDetails = Child<Node>("chestDetails");
    RewardRows& chestLines = Child<RewardRows>("chestLines");
};

}  // namespace nelka
