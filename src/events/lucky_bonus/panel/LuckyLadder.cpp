/*
 * Fills the strip with cards and keeps them in step with the gain and the mission to play. The
 * first six are made at once and the rest over the following frames, so an entry of `cards` can be
 * null and the loops over them check for it. MakeCard gives a late card the gain and state that
 * the others already have. The missions are held by reference and must outlive the ladder.
 */
#include "events/lucky_bonus/panel/LuckyLadder.h"

#include "core/audio/TapButton.h"

namespace nelka {
namespace {

constexpr double slideSeconds = 1;
constexpr double detailsSeconds = 3;
/// The ladder opens at its first rung, which shows this many cards.
constexpr int cardsInSight = 6;
constexpr int cardsAFrame = 2;

}  // namespace

LuckyLadder::LuckyLadder(const std::vector<MissionRewardDetails>& missions)
    : missions(missions), cards(missions.size(), nullptr) {
    for (int index = 0; index < std::min(cardsInSight, int(cards.size())); ++index) MakeCard(index);
    cardMaking = MakeTheOtherCards();
    node.Set("rungs", int(cards.size()));
}

MissionRewardCard& LuckyLadder::CardOf(int missionNumber) {
    if (!cards.at(missionNumber)) MakeCard(missionNumber);
    return *cards[missionNumber];
}

void LuckyLadder::MakeCard(int index) {
    const MissionRewardDetails& mission = missions[index];
    auto& card = Instantiate<MissionRewardCard>(rewardGroup, mission, index);
    cards[index] = &card;
    // The finder counts the cards in the order of their missions.
    const auto isMade = [](const MissionRewardCard* made) { return made != nullptr; };
    // Suppose cards 0 to 6 exist and CardOf makes card 9: it gets place 7. Cards 7 and 8, made
    // later, go in at 7 and 8 and push it to 9.
    card.node.SetSiblingIndex(int(std::count_if(cards.begin(), cards.begin() + index, isMade)));
    As<Button>(card.node).SetInteractable(mission.IsChest);
    As<TapButton>(card.node).OnClick(*this, [this, &card] { ShowChestDetails(card); });
    card.ChangeWinningGain(gain);
    ShowState(card, index);
}

Task LuckyLadder::MakeTheOtherCards() {
    for (int index = cardsInSight; index < int(cards.size()); ++index) {
        // From index 6 on, a wait before each even index gives two cards to a frame.
        if (index % cardsAFrame == 0) co_await NextFrame();
        if (!cards[index]) MakeCard(index);
    }
}

void LuckyLadder::ShowState(MissionRewardCard& card, int index) const {
    // With mission 4 shown, card 3 is done, card 5 is locked and card 4 is neither.
    if (shownMission) card.SetState(*shownMission < index, index < *shownMission);
}

void LuckyLadder::ChangeWinningGain(int newGain) {
    gain = newGain;
    for (MissionRewardCard* card : cards) {
        if (card) card->ChangeWinningGain(gain);
    }
    if (detailedCard) ShowChestLines(chestLines, detailedCard->rewardDetails, gain);
}

void LuckyLadder::SetRewardsState(int missionNumber) {
    // The details point at where the card was, and the strip is about to slide.
    HideChestDetails();
    shownMission = missionNumber;
    for (int index = 0; index < int(cards.size()); ++index) {
        if (cards[index]) ShowState(*cards[index], index);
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
