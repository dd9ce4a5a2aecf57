#include "home/album/gems/GemManager.h"

#include "core/EventBroker.h"
#include "core/audio/AudioManager.h"
#include "core/overlay/ClientCoordinator.h"
#include "economy/wallet/CurrencyCounter.h"
#include "home/album/gems/GemCard.h"
#include "home/album/gems/GemPopups.h"
#include "server/save/SaveAndLoadData.h"

namespace nelka {

GemManager::GemManager(CurrencyCounter& coinCounter) : coinCounter(coinCounter) {
    Child<Button>("gemFlowButton").OnClick(*this, [] {
        AudioManager::PlaySound_Tap();
        OpenOverlayOnTop<Popup_GemFlow>();
    });
}

void GemManager::Start() {
    Fill();
}

/// A couple of cards a frame, so that the tab opens at once; the rewards wait for the whole list.
Task GemManager::Fill() {
    constexpr int cardsAFrame = 2;
    const std::vector<GemCardData> cards = GemCardData::LoadAll();
    const int level = SaveAndLoadData::LevelIndex();
    const auto count = std::ranges::count_if(
        cards, [level](const GemCardData& card) { return card.StateAt(level) == CardState::Achieved; });
    Child<Label>("totalGemsText")
        .SetText(Extention::ToFixFarsi(QString("الماس‌های کسب شده: %1").arg(count)));
    std::vector<GemCard*> achieved;
    for (size_t index = 0; index < cards.size(); ++index) {
        GemCard& card = MakeCard(cards[index]);
        if (card.cardState == CardState::Achieved) achieved.push_back(&card);
        if (index % cardsAFrame == cardsAFrame - 1) co_await NextFrame();
    }
    OfferRewards(achieved);
}

GemCard& GemManager::MakeCard(const GemCardData& data) {
    GemCard& card = Instantiate<GemCard>(Self<ScrollList>().Container(), data);
    As<Button>(card.node).OnClick(card, [&card] {
        AudioManager::PlaySound_Tap();
        OpenOverlay<Popup_GemAnimation>().Setup(card);
    });
    return card;
}

Task GemManager::OfferRewards(std::vector<GemCard*> achieved) {
    co_await Until([] { return EventBroker::CallOnGetTouch() == 0; });
    std::vector<const GemCard*> unclaimed;
    for (const GemCard* card : achieved) {
        EventBroker::CallOnShowUpGemsCollection();
        if (!card->data.IsClaimed()) unclaimed.push_back(card);
    }
    OfferReward(std::move(unclaimed), 0);
}

/// One popup at a time: the next is made as this one is claimed, and it opens when this one has gone.
void GemManager::OfferReward(std::vector<const GemCard*> unclaimed, size_t index) {
    if (index == unclaimed.size()) return;
    const GemCard* card = unclaimed[index];
    OpenOverlay<Popup_GemRewardClaim>().Setup(card->data, Guard([this, card, unclaimed, index] {
                                                  CollectCoins(card);
                                                  OfferReward(unclaimed, index + 1);
                                              }));
}

/// The coins are paid at once; only the counter waits for them to land.
Task GemManager::CollectCoins(const GemCard* card) {
    const Label count = As<Label>(coinCounter.node);
    const QString before = count.Text();
    const Task flight = coinCounter.FlyIn(card->data.coinValue);
    card->data.Claim();
    count.SetText(before);
    co_await flight;
    coinCounter.ShowBalance();
}

}  // namespace nelka
