#pragma once

#include "competition/tournament/panel/ClaimEffects.h"
#include "economy/rewards/display/ChestRewardSections.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Widgets.h"

namespace nelka {

class ProgressionQuestManager;

/// The bar that keys fill, with the four chests on it and what they hold under it. The last chest opens the others
/// that are still closed.
class TournamentKeyBar : public Behaviour {
public:
    TournamentKeyBar(ProgressionQuestManager& progression, ClaimTargets targets);

    /// For when the record is known.
    void Setup();

    /// True while the last chest and those that follow it are being opened.
    Event<bool> finaleChanged;
    Event<> allChestsOpened;

private:
    void ShowKeys(int keys);
    void UpdateUI();
    void OnChestClick(int chest);
    void ShowChestRewards();
    void Claim(int chest);
    Task Open(int chest);
    void ClaimRemainedChests();
    RewardSlots RewardsOf(int chest) const;

    ProgressionQuestManager& progression;
    const ClaimTargets targets;
    const Label keyNumberText = Child<Label>("keyNumberText");
    const Slider progressKeyBar = Child<Slider>("progressKeyBar");
    const std::vector<Button> chests = Children<Button>("chest");
    const std::vector<ChestRewardSections*> rewardSections = Children<ChestRewardSections>("rewardSections");
};

}  // namespace nelka
