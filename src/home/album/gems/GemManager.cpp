#include "home/album/gems/GemManager.h"

#include "core/EventBroker.h"
#include "core/audio/AudioManager.h"
#include "core/overlay/ClientCoordinator.h"
#include "economy/wallet/CurrencyCounter.h"
#include "home/album/gems/GemCard.h"
#include "home/album/gems/GemPopups.h"

namespace nelka {

GemManager::GemManager(CurrencyCounter& coinCounter) : coinCounter(coinCounter) {
    Child<Button>("gemFlowButton").OnClick(*this, [] {
        AudioManager::PlaySound_Tap();
        OpenOverlayOnTop<Popup_GemFlow>();
    });
}

void GemManager::Start() {
    std::vector<GemCard*> achieved;
    for (const GemCardData& data : GemCardData::LoadAll()) {
        GemCard& card = Instantiate<GemCard>(Self<ScrollList>().Container(), data);
        As<Button>(card.node).OnClick(card, [&card] {
            AudioManager::PlaySound_Tap();
            OpenOverlay<Popup_GemAnimation>().Setup(card);
        });
        if (card.cardState == CardState::Achieved) achieved.push_back(&card);
    }
    Child<Label>("totalGemsText").SetText(Extention::ToFixFarsi(QString("الماس های کسب شده: %1").arg(achieved.size())));
    OfferRewards(achieved);
}

Task GemManager::OfferRewards(std::vector<GemCard*> achieved) {
    co_await Until([] { return EventBroker::CallOnGetTouch() == 0; });
    for (const GemCard* card : achieved) {
        EventBroker::CallOnShowUpGemsCollection();
        if (card->data.IsClaimed()) continue;
        OpenOverlay<Popup_GemRewardClaim>().Setup(card->data, Guard([this, card] { CollectCoins(card); }));
    }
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
