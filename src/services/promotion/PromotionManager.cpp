/*
 * Runs the promotion slot and the one-time Torvik reward: reads the server's record, fetches its
 * pictures, pays the coins and times the slot's rest. Setup waits for the trusted time, then
 * reopens the slot or resumes its countdown, and runs again when that countdown ends. Both rewards
 * set their stored flag first and then share PayReward, which parks the coins and tells the UI
 * through EventBroker.
 */
#include "services/promotion/PromotionManager.h"

#include "core/EventBroker.h"
#include "core/ServiceLocator.h"
#include "core/startup/GameInitializer.h"
#include "core/time/TrustedCountdown.h"
#include "economy/wallet/CurrencyManager.h"
#include "engine/Assets.h"
#include "home/menu/MenuPort.h"
#include "platform/os/Os.h"
#include "platform/store/DeviceStore.h"
#include "server/NakamaManager.h"
#include "social/ReportAtLevel.h"

namespace nelka {
namespace {

const QString restartDateKey = "PROMOTION-END-DATE";

struct TorvikPages {
    QString torvikPageURL;
    QString torvikPageURLBazaar;
    QString torvikPageURLMyket;

    // Markets other than Bazaar and Myket get the general page.
    const QString& Of(Market market) const {
        if (market == Market::Bazaar) return torvikPageURLBazaar;
        return market == Market::Myket ? torvikPageURLMyket : torvikPageURL;
    }

    // Demands all three addresses, not just the one that this build's market uses.
    void Check() const {
        Require(!torvikPageURL.isEmpty(), "torvikPageURL", "must not be empty");
        Require(!torvikPageURLBazaar.isEmpty(), "torvikPageURLBazaar", "must not be empty");
        Require(!torvikPageURLMyket.isEmpty(), "torvikPageURLMyket", "must not be empty");
    }
};
NELKA_RECORD(TorvikPages, torvikPageURL, torvikPageURLBazaar, torvikPageURLMyket)

}  // namespace

PromotionManager::PromotionManager()
    : torvikPage(LoadContent<TorvikPages>("promotion.json").Of(GameInitializer::Instance().gameData.market)) {
    After(0, [this] { CreditParkedCoins(); });
    Setup();
}

Task PromotionManager::Setup() {
    co_await WaitForTrustedTime(*this);
    // A date that was never stored loads as an invalid QDateTime, which sorts before valid ones,
    // so a set flag without a date reopens the slot.
    if (isPromotionRewarded()) GetPromotionRestartDate() < *TrustedNow() ? slotRewarded.Set(false) : StartTimer();
    GetPromotionData();
    EventBroker::CallOnUpdatePromotionUI();
}

void PromotionManager::StartTimer() {
    coolDown = CountDown(
        *this, {.end = [this] { return GetPromotionRestartDate(); }, .onEnded = [this](const QDateTime&) { Setup(); }});
}

void PromotionManager::GetPromotionData() {
    const auto retry = [this] { readRetry.Schedule([this] { GetPromotionData(); }); };
    ServiceLocator::Find<NakamaManager>().GetStorageObjects<PromotionData>(
        Collections::Promotion::promotion1, {*this, [this](const PromotionData& data) { Accept(data); }, retry});
}

// Sponsor pictures are fetched only for an active record, while Torvik's icon is needed either
// way. No event is raised: PromotionUI, while it has nothing to show, asks again each frame.
void PromotionManager::Accept(const PromotionData& data) {
    promotionData = data;
    if (data.active) {
        icon.Fetch(data.iconURL);
        banner.Fetch(data.bannerURL);
    }
    torvikIcon.Fetch(data.torvikIconURL);
}

// Without a sponsor the record alone is enough. The pointer leads into the member that the next
// Accept overwrites, so copy whatever has to last longer.
const PromotionData* PromotionManager::TryGetPromotionData() const {
    const bool promotionIsReady = promotionData && (!promotionData->active || (icon.IsReady() && banner.IsReady()));
    return promotionIsReady ? &*promotionData : nullptr;
}

QDateTime PromotionManager::GetPromotionRestartDate() const {
    return DeviceStore::Load(restartDateKey, QDateTime());
}

void PromotionManager::GetReward() {
    const std::optional<QDateTime> now = TrustedNow();
    if (!now || isPromotionRewarded()) return;
    // 8 * 3600 = 28800 seconds: a reward taken at 10:00 rests until 18:00. Date and flag must both
    // be stored before PayReward, whose event makes the UI read them.
    DeviceStore::Save(restartDateKey, now->addSecs(promotionTimeLimit * 3600));
    slotRewarded.Set(true);
    StartTimer();
    PayReward();
}

void PromotionManager::GetTorvikPromotionReward() {
    if (isTorvikPromotionRewarded()) return;
    torvikRewarded.Set(true);
    PayReward();
}

/// The coins are parked in the frame that marks them as taken. They are credited when their flight lands or is cut
/// short by a change of scene; after a kill, at the next start.
Task PromotionManager::PayReward() {
    parkedCoins.Add(rewardCount);
    EventBroker::CallOnUpdatePromotionUI();
    if (MenuPort* const menu = MenuPort::Find()) {
        const int countedUp = GameInitializer::Instance().gameData.coinAdReward;
        const Task flight = menu->DisplayCoinAnimation(0.5, 0.2, 10, countedUp, Guard([this] { CreditParkedCoins(); }));
        // Ends when the flight is over, even if the landing callback never ran. Without a menu
        // there is no flight, and the coins are credited at once.
        co_await Until([&] { return !flight.IsRunning(); });
    }
    CreditParkedCoins();
}

// Reached at the start, on landing and at the end of PayReward, so one payment can come here
// twice. The first call takes the parked coins and the next finds none.
void PromotionManager::CreditParkedCoins() {
    if (parkedCoins.Get() <= 0) return;
    ServiceLocator::Find<CurrencyManager>().UpdateCurrency(CurrencyType::COIN, parkedCoins.Take(), "Others");
}

void PromotionManager::Visit(const QString& url) {
    Os::OpenUrl(url);
    ReportAtLevel("Promotion", "promotion-icon");
}

}  // namespace nelka
