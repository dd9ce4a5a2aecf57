/*
 * Starts an endless purchase watch on construction, which polls a flag each second and, once it is
 * raised, asks every frame.
 */
#include "core/MonoBehavourHelper.h"

#include "core/EventBroker.h"
#include "engine/Loop.h"

namespace nelka {

MonoBehavourHelper::MonoBehavourHelper() {
    Loop::Current().focusChanged.Add(*this, [](bool hasFocus) {
        if (hasFocus) EventBroker::CallOnApplicationFocus();
    });
    WatchPurchases();
}

Task MonoBehavourHelper::Delay(Wait wait, std::function<void()> onDelay, int delayRepeat) {
    for (int round = 0; round < delayRepeat; ++round) co_await wait;
    if (onDelay) onDelay();
}

Task MonoBehavourHelper::WatchPurchases() {
    while (true) {
        // Must stay ahead of the check: `continue` returns here, and without a wait the loop would
        // never yield.
        co_await Seconds(1);
        if (!AddPurchase) continue;
        co_await Until([this] { return tryCountPurchase.Ask(); });
        AddPurchase = false;
    }
}

}  // namespace nelka
