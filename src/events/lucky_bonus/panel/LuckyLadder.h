#pragma once

#include <optional>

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
    /// The card of that mission, made now if it has not been yet.
    MissionRewardCard& CardOf(int missionNumber);

private:
    void MakeCard(int index);
    Task MakeTheOtherCards();
    void ShowState(MissionRewardCard& card, int index) const;
    void ShowChestDetails(const MissionRewardCard& card);
    void HideChestDetails();
    Task HideChestDetailsSoon();

    const std::vector<MissionRewardDetails>& missions;
    /// A card for each mission, in their order; those out of sight are made in the frames after the opening.
    std::vector<MissionRewardCard*> cards;
    SoleTask cardMaking;
    int gain = 1;
    /// The mission whose card is the current one, once it is known.
    std::optional<int> shownMission;
    const MissionRewardCard* detailedCard = nullptr;
    SoleTask hiding;

    Node rewardGroup = Child<Node>("rewardGroup");
    Node chestDetails = Child<Node>("chestDetails");
    RewardRows& chestLines = Child<RewardRows>("chestLines");
};

}  // namespace nelka
