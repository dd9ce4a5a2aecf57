#pragma once

#include <QDateTime>

#include "core/IService.h"
#include "core/startup/StoredCounter.h"
#include "events/fish_race/KoiFishData.h"
#include "events/fish_race/KoiFishOpponentData.h"

namespace nelka {

class Node;

/// A finished race is over but not settled yet.
enum class KoiFishState { None, Active, Finished, Cooldown };
NELKA_ENUM(KoiFishState, None, Active, Finished, Cooldown)

/// The fish race: the player, one step for each won level, against four simulated rivals. It is over when one of them
/// has swum ten steps or its time is up. All its dates are trusted time, and its screens do the counting down.
class KoiFishManager : public IService {
public:
    static constexpr int unlockAtLevel = 45;
    static constexpr int levlesForEvent = 10;
    static constexpr auto rewardChannel = "RewardKoiFish";

    KoiFishManager();
    explicit KoiFishManager(KoiFishData data);

    /// Unlocked and switched on.
    static bool IsAvailable();
    /// Whether the start popup has standings to show.
    bool IsRunning() const;

    KoiFishState GetKoiFishState() const;
    /// Of the race or of the cooldown.
    QDateTime GetFinishDate() const;
    int GetTargetLevelIndex() const;
    /// How far along the lane a position lies: from 0 to levlesForEvent.
    int StepsAt(int position) const;

    /// The leader first, each with its place. Reading lets the rivals of an unfinished race catch up.
    Racers GetKoiFishOpponents();
    KoiFishOpponentData GetPlayerData();
    /// The rivals and the player, by place.
    Racers Standings();
    /// A tie goes to the rival.
    static int GetPlayerRank(const Racers& rivals);
    bool DidAnyoneWin();

    /// The panel has shown these positions: its next swim starts from them.
    void UpdatePlayerProgress();
    void UpdateOpponentProgress();

    void EnterActiveState(const QDateTime& now);
    void EnterFinishedState();
    void EnterCooldownState(const QDateTime& now);
    /// During the cooldown, sets the reminder that the next race has started. The phone shows it by the device's
    /// clock, so it lies as far ahead of the device's now as the cooldown's end lies ahead of the trusted `now`: one
    /// set while the device's clock stood far ahead moves to the right moment when this is called again.
    void RemindOfNextRace(const QDateTime& now);
    /// Finishes a running race in which somebody has reached the target.
    void FinishIfWon();
    /// The winner's arrival has been seen or skipped. Reports the result, once a race.
    void EndWinSequence();
    /// Of a finished race: hands the player's prize over and starts the cooldown, or, with no prize due, starts the
    /// next race. Tells whether there was a prize.
    bool Settle(const QDateTime& now);

    /// The hours of the first band that holds the level index, or 0.
    static int selectTime(const std::vector<KoiFishTimeData>& bands, int levelIndex);

    const KoiFishData koifishData;
    /// The player has started the first race.
    StoredFlag isUnlocked{"KOI-FISH-UNLOCKED"};
    StoredFlag mustGetNotified{"KOI-FISH-NOTIF", true};
    StoredFlag isRewarded{"KOI-FISH-REWARDED"};
    StoredFlag waitForWinSequence{"KOI-FISH-WAIT-FOR-WIN-SEQUENCE", true};
    bool koiFishShownInSession = false;

private:
    void ClaimReward(int place);
};

/// The registered service.
KoiFishManager& FishRace();

/// The race's standings, lent to the start popups: fills a KoiFishSection placed on `section` and shows it while a race
/// is running.
void SetupKoiFishSection(const Node& section);

}  // namespace nelka
