/*
 * Books a lost level in the features that follow it: streaks, attempts, trophies, analytics and
 * energy. A loss arrives either as given up in the level or as abandoned with the app, and both
 * end in Book. CountAttempt is shared with paid continues and feeds the counter from which
 * ReportOnLosePro works out its step.
 */
#include "play/flow/LevelLoss.h"

#include "core/ServiceLocator.h"
#include "core/StatManager.h"
#include "economy/energy/EnergyManager.h"
#include "events/challenge/ChallengeManager.h"
#include "events/season_pass/TavoPassManager.h"
#include "events/win_streak/WinStreakManager.h"
#include "platform/store/DeviceStore.h"
#include "play/bubble/BubbleManager.h"
#include "play/flow/LevelStats.h"
#include "play/powerups/PowerupManager.h"
#include "play/segments/PlayerSegmentManager.h"
#include "server/save/SaveAndLoadData.h"
#include "services/analytics/BIManager.h"

namespace nelka::LevelLoss {
namespace {

using SaveAndLoadData::LevelIndex;

// The streaks that only wins keep alive. The attempt counters are not among them, since a loss has
// to raise those.
void RestartWinStreaks() {
    StatManager& stats = ServiceLocator::Find<StatManager>();
    stats.StartStreak(gameWonStat);
    WinStreak().RestartStreak();
    stats.StartStreak(ChallengeStats::WinsForChallengeStreak);
    ServiceLocator::Find<BubbleManager>().ResetBubbleStreak();
}

/// What every lost level costs, however it was left.
void Book() {
    RestartWinStreaks();
    ServiceLocator::Find<PlayerSegmentManager>().EndSessionBlessPro();
    ServiceLocator::Find<StatManager>().AddStat(LevelAttempts::LevelTryAttemptsForShopEvent, 1);
    // This also sends the Lose report, so a loss needs no separate call to ReportOnLosePro.
    CountAttempt();
    ServiceLocator::Find<TavoPassManager>().SubtractClaimableTrophie();
    DeviceStore::Save(SaveAndLoadData::levelLostID, LevelIndex());
    ServiceLocator::Find<EnergyManager>().LoseEnergy();
}

}  // namespace

void BookGivenUp(int difficultyTileCount) {
    ChallengeManager::SetLoseLevel();
    BIManager& analytics = ServiceLocator::Find<BIManager>();
    // The event name carries the index padded to two digits, so index 7 gives lose_match_07, while
    // the progression calls take the index plus one.
    analytics.TrackEvent(QString("lose_match_%1").arg(LevelIndex(), 2, 10, QChar('0')));
    analytics.GameAnalyticsProgressionFinishLevel(false, LevelIndex() + 1, difficultyTileCount);
    analytics.FirebaseProgressionFinishLevel(false, LevelIndex() + 1);
    Book();
}

void BookAbandoned() {
    if (DeviceStore::Load(SaveAndLoadData::subtractEnergyID, 0) <= 0) return;
    // The mark is cleared before the loss is booked, so a second call finds 0 and does not take
    // another heart.
    DeviceStore::Save(SaveAndLoadData::subtractEnergyID, 0);
    ServiceLocator::Find<PlayerSegmentManager>().SetLevelAttempt(LevelIndex() + 1);
    Book();
}

int Attempts() {
    return ServiceLocator::Find<StatManager>().GetStreak(LevelAttempts::LevelTryAttemptsForBooster);
}

void CountAttempt() {
    // The counter goes up before the report reads it, so the fifth failure is already reported as
    // Step1.
    ServiceLocator::Find<StatManager>().AddStat(LevelAttempts::LevelTryAttemptsForBooster, 1);
    ReportOnLosePro(OnLosePro::Lose);
}

void ReportOnLosePro(OnLosePro action) {
    // Five attempts give step 1 and seven give step 3; four or fewer give a step below 1 and no
    // report. The step comes from the current counter, so a Win has to be reported before that
    // counter is restarted.
    const int step = Attempts() - 4;
    const bool isOutcome = action == OnLosePro::Lose || action == OnLosePro::Win;
    if (step < 1 || (isOutcome && LevelIndex() < PowerupManager::onloseBoostersUnlockLevel)) return;

    // The reports have always filed an outcome under the number of the following level.
    const QString level = QString::number(LevelIndex() + (isOutcome ? 2 : 1));
    ServiceLocator::Find<BIManager>().GameAnalyticsDesign("OnLosePro", EnumName(action), QString("Step%1").arg(step),
                                                          level);
}

}  // namespace nelka::LevelLoss
