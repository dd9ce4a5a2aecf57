#include "events/lucky_bonus/panel/LuckyLadder.h"

#include "core/audio/TapButton.h"

namespace nelka {
namespace {

constexpr double slideSeconds = 1;
constexpr double detailsSeconds = 3;

}  // namespace

LuckyLadder::LuckyLadder(const std::vector<MissionRewardDetails>& missions) {
    for (const MissionRewardDetails& mission : missions) {
        auto& card = Instantiate<MissionRewardCard>(rewardGroup, mission, int(cards.size()));
        cards.push_back(&card);
        As<Button>(card.node).SetInteractable(mission.IsChest);
        As<TapButton>(card.node).OnClick(*this, [this, &card] { ShowChestDetails(card); });
    }
    node.Set("rungs", int(cards.size()));
    ChangeWinningGain(1);
}

void LuckyLadder::ChangeWinningGain(int newGain) {
    gain = newGain;
    for (MissionRewardCard* card : cards) card->ChangeWinningGain(gain);
    if (detailedCard) ShowChestLines(chestLines, detailedCard->rewardDetails, gain);
}

void LuckyLadder::SetRewardsState(int missionNumber) {
    HideChestDetails();
    for (int rung = 0; rung < int(cards.size()); ++rung) {
        cards[rung]->SetState(missionNumber < rung, rung < missionNumber);
    }
    PropertyTo(node, "rung", missionNumber, slideSeconds).SetEase(Ease::InOutSine);
}

void LuckyLadder::ShowChestDetails(const MissionRewardCard& card) {
    if (detailedCard == &card) return HideChestDetails();
    detailedCard = &card;
    ShowChestLines(chestLines, card.rewardDetails, gain);
    chestDetails.Set("aim", node.FromScreen(card.node.ScreenPosition()).x());
    chestDetails.SetActive(true);
    hiding = HideChestDetailsSoon();
}

void LuckyLadder::HideChestDetails() {
    detailedCard = nullptr;
    chestDetails.SetActive(false);
}

Task LuckyLadder::HideChestDetailsSoon() {
    co_await Seconds(detailsSeconds);
    HideChestDetails();
}

}  // namespace nelka
