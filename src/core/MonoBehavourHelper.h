#pragma once

#include "engine/Event.h"
#include "engine/Task.h"

namespace nelka {

/// The task host that outlives every scene. It runs delayed calls that belong to no screen or service, announces the
/// app's return to the foreground, and holds a purchase until the tournament can count it.
class MonoBehavourHelper : public Owner, public SingleInstance<MonoBehavourHelper> {
public:
    MonoBehavourHelper();

    /// Waits `delayRepeat` times, then calls `onDelay`; for 0 or less it calls at once.
    Task Delay(Wait wait, std::function<void()> onDelay, int delayRepeat = 1);
    void StopCoroutine(Task task) { task.Stop(); }

    /// Raised by the purchase service, and lowered here once the purchase has been counted.
    bool AddPurchase = false;
    /// Asked once a frame while a purchase waits. The listener counts it and answers true, or false while it cannot.
    Query<bool()> tryCountPurchase;

private:
    Task WatchPurchases();
};

}  // namespace nelka
