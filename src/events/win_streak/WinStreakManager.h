#pragma once

#include <QDateTime>
#include <functional>

#include "core/IService.h"
#include "core/startup/StoredCounter.h"
#include "engine/Record.h"
#include "engine/Task.h"
#include "engine/Widgets.h"

namespace nelka {

/// content/win_streak.json
struct WinStreakData {
    /// For each group of three wins in turn; the last also serves all later groups.
    std::vector<int> winStreakCoin;

    void Check() const;
};
NELKA_RECORD(WinStreakData, (winStreakCoin, "_winStreakCoin"))

/// The win streak: every third level won in a row earns coins. It is counted afresh after a loss, and with each new
/// event of seven days on the device's clock.
class WinStreakManager : public IService {
public:
    static constexpr int unlockAtLevel = 70;
    static constexpr int streakEventDays = 7;
    static constexpr int winsPerReward = 3;

    WinStreakManager();
    explicit WinStreakManager(WinStreakData data);

    /// Unlocked and switched on.
    static bool IsAvailable();

    /// Wins in a row within this event.
    int GetCurrentStreak();
    /// The longest streak ever.
    int GetMaxStreak() const;
    /// What the group of three that holds this win pays at its end.
    int CoinsAt(int streak) const;
    QDateTime GetFinishDate() const;

    void SetUpNewStreakEvent(const QDateTime& now);
    void RenewIfEnded();
    /// Counts the level of the stored index as won, and parks what that earns for the home screen to credit.
    void SettleWin();
    /// For a lost or abandoned level.
    void RestartStreak();

    StoredFlag mustGetNotified{"WIN-STREAK-NOTIF", true};

private:
    const WinStreakData data;
    /// The wins of the running streak that came before this event.
    StoredCounter startNumber{StoredCounter::Device, "WIN-STREAK-START-NUMBER"};
};

/// The registered service.
WinStreakManager& WinStreak();

/// The streak's steps, lent to the level's start popup and its warning: placed on `section` and shown with the wins of
/// the streak that the player is in. Returns its timer, for CountStreakEventDown.
Label PlaceWinStreakSteps(const Node& section);
/// Shows the time that the win-streak event has left, and ends when the next event has begun.
Task CountStreakEventDown(Owner& owner, Label timerText);

/// The streak's strip on the win panel, lent to it.
struct WinStreakStrip {
    /// Shows the streak as it was before this win.
    std::function<void()> showBefore;
    /// Lights this win's flame if the strip shows, and says whether it did.
    std::function<bool()> lightFlame;
};
/// Places the strip on `section`, which it keeps hidden until `showBefore`.
WinStreakStrip PlaceWinStreakStrip(const Node& section);

}  // namespace nelka
