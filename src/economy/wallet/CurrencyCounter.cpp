/*
 * Shows one currency's balance and redraws it whenever that currency's change event is raised.
 * FlyIn writes to the same label while icons land, without touching the wallet, so during a flight
 * the number can differ from the stored balance. The next ShowBalance puts the stored number back.
 */
#include "economy/wallet/CurrencyCounter.h"

#include "core/EventBroker.h"
#include "core/ServiceLocator.h"
#include "core/audio/AudioManager.h"
#include "economy/rewards/RewardData.h"
#include "economy/rewards/display/RewardFlight.h"
#include "economy/wallet/CurrencyManager.h"

namespace nelka {

CurrencyCounter::CurrencyCounter(CurrencyType type) : type(type) {
    const bool isCoin = type == CurrencyType::COIN;
    icon.SetPicture(isCoin ? RewardData::GetCoinIcon() : RewardData::GetGemIcon());
    // Coins are announced through the broker, diamonds by the wallet itself. Any type other than
    // COIN is treated as diamonds here.
    Event<>& changed = isCoin ? EventBroker::OnUpdateCoin : ServiceLocator::Find<CurrencyManager>().diamondsChanged;
    changed.Add(*this, &CurrencyCounter::ShowBalance);
    // The event tells only of later changes, so the first number has to be set by hand.
    ShowBalance();
}

void CurrencyCounter::ShowBalance() {
    Self<Label>().SetNumber(Balance());
}

Task CurrencyCounter::FlyIn(int amount, int count, double flySeconds, double popSeconds, std::optional<QPointF> from) {
    if (amount < 1) co_return;
    // Keeps the division below from dividing by zero.
    count = std::max(count, 1);
    const bool isCoin = type == CurrencyType::COIN;
    // Coins share the amount; each diamond counts one, and what they cannot carry is added before they land.
    const int perIcon = isCoin ? amount / count : 1;
    // For 12 diamonds on 5 icons with a balance of 10, start is 17 and the five landings take the
    // label to 22. For 100 coins on 5 icons, start is the balance and each landing adds 20.
    const qint64 start = qint64(Balance()) + (isCoin ? 0 : amount - count);
    if (isCoin) {
        AudioManager::Play("COIN_REWARD");
    } else {
        After(flySeconds / 2, [this, start] {
            AudioManager::Play("GEM_REWARD");
            Self<Label>().SetNumber(std::max<qint64>(start, Balance()));
        });
    }

    const RewardFlight flight{
        .picture = icon.PictureName(),
        .count = count,
        .from = from,
        .to = icon,
        .size = icon.Size().width(),
        .popScale = 1.5,
        .popSeconds = popSeconds,
        .flySeconds = flySeconds,
        .onArrival = [this, start, perIcon](int landed) { Self<Label>().SetNumber(start + landed * perIcon); },
    };
    // `flight` is kept in the coroutine's frame, so it outlasts the wait.
    co_await FlyRewards(*this, flight);
}

int CurrencyCounter::Balance() const {
    return ServiceLocator::Find<CurrencyManager>().GetCurrency(type);
}

}  // namespace nelka
