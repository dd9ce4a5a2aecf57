#pragma once

#include <functional>

#include "core/IService.h"
#include "core/startup/StoredCounter.h"
#include "core/time/MinutesTimer.h"
#include "engine/Node.h"
#include "engine/Task.h"
#include "events/lucky_bonus/LuckyBonusData.h"

namespace nelka {

/// The lucky bonus's second way in, lent to a popup of the home screen: its button, on `slot`, which it fills. It shows
/// one level later than the home button; `leave` closes the popup.
void PlaceLuckyBonusButton(const Node& slot, std::function<void()> leave);

/// The lucky bonus: a ladder of small games of chance, each with a stake and a prize. The ladder starts over when it
/// has been climbed, and when its 24-hour window ends.
class LuckyBonusManager : public IService {
public:
    enum class LiveOpsState { Open, TakeRewardMission_1, TakeRewardMission_2, Finish, Start, Win, Lose };

    static constexpr int unlockAtLevel = 29;
    static constexpr int DefaultTimerValueMinutes = 24 * 60;
    static constexpr int maxGain = 3;

    LuckyBonusManager();

    /// The player is far enough, and the event is switched on.
    static bool IsAvailable();

    int MissionNumber() const;
    bool IsReachedLastLevel() const { return MissionNumber() >= LuckyBonusData::missionCount; }
    /// The mission to play; of a completed ladder, the last.
    const MissionRewardDetails& Mission() const;
    /// Goes back to the first mission. A prize that still waits is paid before.
    void ResetMission();

    /// Sets the countdown from the stored window, or opens a new window. Without the trusted clock it waits for it.
    void SetupTimer();

    /// Pays the mission's cost at that gain, or nothing when the coins are short.
    bool TryPay(int gain);
    /// The mission is won. Its prize is kept, also over a restart, until it is claimed.
    void Win(int gain) { unclaimedGain.Set(gain); }
    /// The gain of the prize that waits; 0 when none does.
    int UnclaimedGain() const { return std::clamp(unclaimedGain.Get(), 0, maxGain); }
    /// Pays the prize that waits, if any, and climbs one rung.
    void Claim();

    void SendStateToAnalytics(LiveOpsState state, int gain = 1) const;

    const LuckyBonusData data = LuckyBonusData::Load();
    MinutesTimer minTimer;
    StoredFlag mustGetNotified{"LUCKY-BONUS-NOTIF", true};
    Event<> ladderReset;

private:
    Task SetupTimerOnceTimeIsKnown();
    void InitTimer(const QDateTime& end, const QDateTime& now);

    StoredCounter missionNumber;
    StoredCounter unclaimedGain{StoredCounter::Device, "LUCKY-BONUS-UNCLAIMED-GAIN"};
    SoleTask waitingSetup;
};

}  // namespace nelka
