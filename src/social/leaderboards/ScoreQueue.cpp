/*
 * Keeps unsent points in the device store and sends them as one sum after a delay; a failed sum
 * returns through `Add` with a longer delay.
 */
#include "social/leaderboards/ScoreQueue.h"

#include "engine/Log.h"
#include "platform/store/DeviceStore.h"
#include "social/leaderboards/LeaderBoardManager.h"

namespace nelka {

void ScoreQueue::Add(int amount, double delay) {
    if (amount == 0 && Unsent() == 0) return;
    SetUnsent(Unsent() + amount);
    pendingSend = SendUnsent(delay);
}

int ScoreQueue::Unsent() const {
    return DeviceStore::Load(storeKey, 0);
}

void ScoreQueue::SetUnsent(int amount) {
    DeviceStore::Save(storeKey, amount);
}

Task ScoreQueue::SendUnsent(double delay) {
    do {
        co_await Seconds(delay);
    } while (!LeaderBoardManager::IsSwitchKnown());
    // Leaves before `Clear`, so the points stay stored.
    if (LeaderBoardManager::IsSwitchedOff()) co_return;

    const int amount = Unsent();
    // Points added during the send start a new sum, which a failed amount then joins.
    Clear();
    const auto sent = [amount] { Log::Info(QString("LeaderboardScoreUpdated:%1").arg(amount)); };
    const auto failed = [this, amount, delay] {
        Log::Info("-----------------score update failed");
        // A delay of 2 seconds becomes 5, then 12.5.
        Add(amount, delay * LeaderBoardManager::retryGrowth);
    };
    send(amount, {*this, sent, failed});
}

}  // namespace nelka
