#pragma once

#include <QDateTime>

#include "core/IService.h"
#include "events/challenge/ChallengeData.h"

namespace nelka {

enum class ChallengePopupState { None, Active, WaitForclaim, Ended = 4 };

/// The one-day challenge. The device's calendar is cut into cycles of three days: six wins in a row on the first of
/// them earn a prize, which can be claimed until the cycle ends.
class ChallengeManager : public IService {
public:
    static constexpr int unlockAtLevel = 15;
    static constexpr int targetStreak = 6;
    /// What the wallet and analytics book the prize under.
    static constexpr const char* channel = "Others";

    ChallengeManager();

    /// Unlocked and switched on, and purchases are offered.
    static bool IsAvailable();

    /// Brings `state` up to the clock, and starts the next cycle when it is due.
    void CheckState();
    /// A normal level was won. It counts while the state, as last checked, is Active.
    void UpdateStreak();
    /// A normal level was given up. The level flow restarts the streak itself.
    static void SetLoseLevel();
    /// Marks the prize as taken and hands it over for the home screen to fly in; false when none waits.
    bool Claim();

    /// Wins in a row towards the target.
    int Streak() const;
    /// Whether losing the running level would cost the player progress here.
    bool IsStreakAtStake() const;
    QDateTime activeEndDate() const;
    QDateTime claimEndDate() const;

    /// Tells analytics what the player did.
    static void Report(const QString& action);

    const ChallengeData data = ChallengeData::Load();
    ChallengePopupState state = ChallengePopupState::None;
    /// The popup has been shown in this run.
    bool popupOpenned = false;

private:
    void SetupNewEvent(const QDateTime& now);
};

}  // namespace nelka
