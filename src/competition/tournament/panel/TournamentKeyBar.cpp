/*
 * Shows the player's keys against the chests they unlock, and runs a chest claim from the click to
 * the flying rewards. A click leads to Claim, and success leads to Open, which plays the
 * animation. Once the last chest is claimed, Open goes on to claim the remaining ones, so the
 * finale is a chain of Claim and Open. Chests are numbered from 1, and their arrays are indexed
 * from 0.
 */
#include "competition/tournament/panel/TournamentKeyBar.h"

#include "competition/tournament/quests/ProgressionQuestManager.h"
#include "core/EventBroker.h"
#include "core/audio/AudioManager.h"
#include "economy/rewards/display/SingleRewardPack.h"
#include "engine/Persian.h"

namespace nelka {
namespace {

constexpr int lastChest = tournamentChestCount;
constexpr double fillSeconds = 0.5;
constexpr double popSeconds = 0.4;

}  // namespace

TournamentKeyBar::TournamentKeyBar(ProgressionQuestManager& progression, ClaimTargets targets)
    : progression(progression), targets(std::move(targets)) {
    ShowKeys(ProgressionQuestManager::Keys());
    for (int chest = 1; chest <= lastChest; ++chest) {
        chests.at(chest - 1).Set("keys", QuestData::Get().KeysFor(chest));
        // Chests are placed on the same scale as the bar: one that needs 10 of 40 keys stands at
        // 0.25.
        chests.at(chest - 1).Set("place", double(QuestData::Get().KeysFor(chest)) / QuestData::Get().TotalKeys());
    }
}

void TournamentKeyBar::Setup() {
    const auto refresh = [this](int keys) {
        ShowKeys(keys);
        UpdateUI();
    };
    // The event reports later changes, so the present state has to be shown once by hand.
    refresh(ProgressionQuestManager::Keys());
    ShowChestRewards();
    EventBroker::OnChestKeyChanged.Add(*this, refresh);
    for (int chest = 1; chest <= lastChest; ++chest)
        chests[chest - 1].OnClick(*this, [=, this] { OnChestClick(chest); });
}

void TournamentKeyBar::ShowKeys(int keys) {
    const int total = QuestData::Get().TotalKeys();
    keyNumberText.SetText(Extention::ToFixFarsi(keys) + "/" + Extention::ToFixFarsi(total));
    // A tween still running from the last change would pull the value toward the old count.
    progressKeyBar.StopTweens();
    // Keys beyond the total leave the bar full, while the text shows the real number: 45 of 40
    // gives a value of 1.
    PropertyTo(progressKeyBar, "value", std::clamp(double(keys) / total, 0.0, 1.0), fillSeconds);
}

void TournamentKeyBar::UpdateUI() {
    for (int chest = 1; chest <= lastChest; ++chest) {
        chests[chest - 1].Set("claimed", progression.IsClaimed(chest));
        chests[chest - 1].Set("claimable", progression.IsClaimable(chest));
    }
}

void TournamentKeyBar::OnChestClick(int chest) {
    if (progression.IsClaimable(chest)) Claim(chest);
}

/// The first two chests keep all their rewards in their one container; the others fill theirs three at a time.
void TournamentKeyBar::ShowChestRewards() {
    for (int chest = 1; chest <= lastChest; ++chest) {
        const RewardSlots rewards = RewardsOf(chest);
        // The lower bound of 1 keeps the section size from being 0 when a chest has no rewards.
        const int perSection = chest <= 2 ? std::max<int>(1, rewards.size()) : ChestRewardSections::perContainer;
        const auto setUp = [&](SingleRewardPack& cell, int reward) {
            cell.SetUpPicture(rewards[reward].Icon(), rewards[reward].GetRewardText());
        };
        rewardSections[chest - 1]->Show(int(rewards.size()), setUp, perSection);
    }
}

void TournamentKeyBar::Claim(int chest) {
    const auto onFailure = [this] {
        // A failure breaks off the finale, so the panel is made closable again.
        finaleChanged.Raise(false);
        ShowClaimFailure();
    };
    // The finale starts with the last chest and covers each claim made after it, so the panel
    // stays locked from one chest to the next.
    const bool isFinale = chest == lastChest || progression.IsClaimed(lastChest);
    if (progression.ClaimChest(chest, {Guard([=, this] { Open(chest); }), Guard(onFailure)}))
        finaleChanged.Raise(isFinale);
}

Task TournamentKeyBar::Open(int chest) {
    const Node opened = chests[chest - 1];
    EventBroker::CallOnBlockTournamentPanelAnimation(true);
    AudioManager::Play("OPEN_CHEST");
    UpdateUI();
    opened.SetScale(0);
    co_await ScaleTo(opened, 1, popSeconds).SetEase(Ease::OutBack);
    co_await FlyClaimedRewards(*this, RewardsOf(chest), opened.ScreenPosition(), targets);
    // Input is given back after the flights have been launched, before any next chest is claimed.
    EventBroker::CallOnBlockTournamentPanelAnimation(false);
    if (progression.IsClaimed(lastChest)) ClaimRemainedChests();
}

void TournamentKeyBar::ClaimRemainedChests() {
    // One chest is claimed per call, and its Open comes back here for the next. If chests 2 and 4
    // are still claimable, 2 goes first, then 4, and the third call finds none and ends the
    // finale.
    for (int chest = 1; chest < lastChest; ++chest) {
        if (progression.IsClaimable(chest)) return Claim(chest);
    }
    finaleChanged.Raise(false);
    // The panel starts a new cycle on this event, so it is raised after the panel has been
    // unlocked, and not while a chest is still unclaimed.
    if (progression.AreAllChestsClaimed()) allChestsOpened.Raise();
}

RewardSlots TournamentKeyBar::RewardsOf(int chest) const {
    return QuestData::Get().GetChestRewardData(chest, progression.Stage());
}

}  // namespace nelka
