/*
 * Counts wins in a row as a streak in the stat manager and reports each gain or loss to analytics.
 * The stored count may run past the last stage, since only Stage cuts it down. The countdown is
 * kept apart, in the device store.
 */
#include "play/bubble/BubbleManager.h"

#include "core/ServiceLocator.h"
#include "core/StatManager.h"
#include "core/switches/ServiceManager.h"
#include "core/time/SetAhead.h"
#include "engine/Time.h"
#include "platform/store/DeviceStore.h"
#include "play/segments/PlayerSegmentManager.h"
#include "server/save/SaveAndLoadData.h"
#include "services/analytics/BIManager.h"

namespace nelka {
namespace {

const QString bubbleWinStreak = "bubbleWinStreak";
const QString endTimeKey = "BUBBLE-STREAK-END-DATE";
constexpr int countdownDays = 2;

QString LevelNumberText() {
    return QString::number(SaveAndLoadData::LevelIndex() + 1);
}

}  // namespace

bool BubbleManager::IsAvailable() const {
    return SaveAndLoadData::LevelIndex() >= unlockAtLevelIndex && ServiceManager::bubbleActive();
}

int BubbleManager::GetBubbleStreak() const {
    return ServiceLocator::Find<StatManager>().GetStreak(bubbleWinStreak);
}

void BubbleManager::AddBubbleStreak() {
    if (!IsAvailable()) return;
    ServiceLocator::Find<StatManager>().AddStat(bubbleWinStreak, 1);
    const int streak = GetBubbleStreak();
    // Equality, not at least: the curse starts on the win that reaches 3, not again on the fourth
    // or fifth.
    if (streak == lastStage) ServiceLocator::Find<PlayerSegmentManager>().StartBubbleCurse();
    ServiceLocator::Find<BIManager>().GameAnalyticsDesign("Bubble", "Activate", QString("Streak%1").arg(streak),
                                                          LevelNumberText());
}

void BubbleManager::ResetBubbleStreak() {
    // Curse and streak are read before StartStreak, so that the report still tells what was lost.
    const bool isCursed = ServiceLocator::Find<PlayerSegmentManager>().hasBubbleCurse();
    ServiceLocator::Find<BIManager>().GameAnalyticsDesign("Bubble", "Lose", QString("Streak%1").arg(GetBubbleStreak()),
                                                          isCursed ? "BubbleCurse" : "Normal", LevelNumberText());
    ServiceLocator::Find<StatManager>().StartStreak(bubbleWinStreak);
}

QDateTime BubbleManager::endTime() {
    const QDateTime now = DeviceClock::Now();
    const QDateTime end = DeviceStore::Load(endTimeKey, QDateTime());
    // With nothing stored, end is invalid, which Qt ranks before valid times, so the first call
    // starts a countdown. The second test catches an end too far off, as after the device clock
    // was set back.
    if (end < now || LiesTooFarAhead(end, countdownDays * 86400LL)) {
        DeviceStore::Save(endTimeKey, now.addDays(countdownDays));
    }
    return DeviceStore::Load(endTimeKey, now);
}

}  // namespace nelka
