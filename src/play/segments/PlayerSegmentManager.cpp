/*
 * Decides how many faces a dealt level gains or loses from stored counters, flags and time stamps.
 * Below difficultyUnlockAtLevel, ExtraFaces adds up the yes-or-no segments; from there on it turns
 * graded curses and blessings into a state. The constructor opens the session and subscribes to
 * quitting, focus and purchases, and the setters update the records that later queries read.
 * Almost everything lives in DeviceStore or StatManager and so outlasts the process;
 * progressionCurseStartingLevel and stateLog are held in memory only.
 */
#include "play/segments/PlayerSegmentManager.h"

#include "competition/referral/ReferralManager.h"
#include "core/EventBroker.h"
#include "core/ServiceLocator.h"
#include "core/StatManager.h"
#include "core/startup/GameInitializer.h"
#include "core/time/SetAhead.h"
#include "economy/purchase/PurchaseManager.h"
#include "engine/Loop.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "platform/store/DeviceStore.h"
#include "play/bubble/BubbleManager.h"
#include "play/flow/LevelStats.h"
#include "server/save/SaveAndLoadData.h"
#include "services/analytics/BIManager.h"

namespace nelka {
namespace {

using SaveAndLoadData::LevelIndex;

// Holds only the key, so a copy passed by value still reads and writes the same stored entry. T{}
// is the fallback: false, 0 or an invalid date.
template <class T>
struct Stored {
    T Get() const { return DeviceStore::Load(key, T{}); }
    void Set(const T& value) const { DeviceStore::Save(key, value); }

    const char* key;
};

/// When something happened. One stored while the device's clock stood ahead reads as never, so that the window which
/// it began is over once the clock is right again, instead of lasting until the clock comes back to it.
struct Stamp {
    QDateTime Get() const { return StampOrNever(DeviceStore::Load(key, QDateTime())); }
    void Set(const QDateTime& value) const { DeviceStore::Save(key, value); }

    const char* key;
};

constexpr Stamp lastSessionEnd{"LAST-SESSION-END-SESSION-BLESS"};
constexpr Stamp lastSessionStart{"LAST-SESSION-START-HELLFIRE"};
constexpr Stamp lastDailyLevelRefereshTime{"LAST-DAILY-LEVEL-REFRESH-TIME"};
constexpr Stored<bool> isInHellPit{"IsInHellPit"};
constexpr Stored<bool> activeHellfire{"ActiveHellfire"};
constexpr Stored<bool> HellFireHasStarted{"PLAYER-SEGMENT-HellFire-HAS-STARTED"};
constexpr Stored<bool> sessionBless{"HAS-SESSION-BLESS"};
constexpr Stored<bool> sessionBlessPro{"HAS-SESSION-BLESS-PRO"};
constexpr Stored<int> bubbleCurseStartLevel{"BUBBLE-CURSE-ONFIRE-START-LEVEL"};
constexpr Stored<int> onfireStartLevel{"PLAYER-SEGMENT-ONFIRE-START-LEVEL"};
constexpr Stored<bool> OnfireHasStarted{"PLAYER-SEGMENT-ONFIRE-HAS-STARTED"};
constexpr Stored<int> HellfireLevelCount{"DIFFICULTY-CONTROL-HELLFIRE-LEVEL-COUNT-V3"};
constexpr Stamp HellfireStartTime{"DIFFICULTY-CONTROL-HELLFIRE-START-TIME-V3"};
/// A purchase that lies ahead pauses the second hellfire counter until then, as it always did.
constexpr Stored<QDateTime> LastPurchaseTime{"DIFFICULTY-CONTROL-LAST-PURCHASE-TIME-V3"};
constexpr Stamp lastSessionEndDate{"LAST-SESSION-END-DATE-SESSION-BLESS"};
constexpr Stored<int> LastAttemptedLevelSession{"DIFFICULTY-CONTROL-LAST-ATTEMPTED-LEVEL-SESSION"};
constexpr Stored<int> LastAttemptedLevel{"DIFFICULTY-CONTROL-LAST-ATTEMPTED-LEVEL"};
constexpr Stored<int> LevelAttemptCount{"DIFFICULTY-CONTROL-LEVEL-ATTEMPT-COUNT"};

enum class HellfireLevel {
    None,
    DailyLevelCompletionCount,
    ImmunityLevelCompletionCount,
    LevelCompletionCountOnHellFire
};
NELKA_ENUM(HellfireLevel, None, DailyLevelCompletionCount, ImmunityLevelCompletionCount, LevelCompletionCountOnHellFire)
using enum HellfireLevel;

constexpr int secondsPerHour = 3600;
constexpr int immunityLevelCompletionLimit = 5;
constexpr int hellfireV3Wins = 30;

StatManager& Stats() {
    return ServiceLocator::Find<StatManager>();
}

void Report(const QString& segment, const QString& what, const QString& detail = {}) {
    ServiceLocator::Find<BIManager>().GameAnalyticsDesign("Segmentation", segment, what, detail);
}

// The flag is stored, so a restart does not report again; SetOnfireCooldown and DisableHellfire
// clear it to let the next start count.
void ReportStartOnce(Stored<bool> hasStarted, const QString& segment) {
    if (hasStarted.Get()) return;
    hasStarted.Set(true);
    Report(segment, "Start" + segment, QString::number(LevelIndex() + 1));
}

// The lower end is included, the upper is not: 17 gives "15-20" and 20 gives "20-25".
QString RangeOf(int value) {
    const int low = value / 5 * 5;
    return QString("%1-%2").arg(low).arg(low + 5);
}

bool IsOlderThan(Stamp stamp, int hours) {
    return stamp.Get() < DeviceClock::Now().addSecs(-hours * secondsPerHour);
}

// Entry takes 25 completions at first and 10 once the player has been in the pit, as
// DisableHellfire leaves isInHellPit set. While hellfire is active the daily count no longer holds
// it back.
int DailyLevelCompletionLimit() {
    return activeHellfire.Get() ? 0 : isInHellPit.Get() ? 10 : 25;
}

/// The bubble streak, as far as it may curse a level.
int CursingStreak() {
    const BubbleManager& bubble = ServiceLocator::Find<BubbleManager>();
    const bool isOff = ServiceLocator::Find<BIManager>().GetRemoteConfigsValue("bubble_curse_1") == "off";
    return isOff || !bubble.IsAvailable() ? 0 : bubble.GetBubbleStreak();
}

/// How many of the thresholds the value lies above.
int Grade(qint64 value, std::array<int, 3> thresholds) {
    return int(std::ranges::count_if(thresholds, [value](int threshold) { return value > threshold; }));
}

// Counts only for the level that SetSeasonEnd stored last, and drops the started hour. The number
// is one-based, as stored.
qint64 HoursOnLevel(int levelNumber) {
    if (levelNumber != LastAttemptedLevelSession.Get()) return 0;
    return lastSessionEndDate.Get().secsTo(DeviceClock::Now()) / secondsPerHour;
}

}  // namespace

// The starting level is taken anew with each construction, so the progression curse counts only
// levels gained since then.
PlayerSegmentManager::PlayerSegmentManager() : progressionCurseStartingLevel(LevelIndex()) {
    BeginSession();
    const auto endSession = [] { lastSessionEnd.Set(DeviceClock::Now()); };
    Loop::Current().quitting.Add(*this, endSession);
    // Losing focus stamps the end as well, so a process killed in the background still leaves a
    // recent one.
    Loop::Current().focusChanged.Add(*this, [endSession](bool hasFocus) {
        if (!hasFocus) endSession();
    });
    EventBroker::OnApplicationFocus.Add(*this, [this] { SetSeasonEnd(LevelIndex() + 1); });
    ServiceLocator::Find<PurchaseManager>().purchased.Add(*this, [this](const auto&...) { OnPurchase(); });
}

void PlayerSegmentManager::BeginSession() {
    const bool isStuck = Stats().GetStreak(LevelAttempts::LevelTryAttemptsForShopEvent) > 0;
    if (isStuck && IsOlderThan(lastSessionEnd, 8)) SetSessionBless();
    if (IsOlderThan(lastSessionStart, 12)) Stats().StartStreak(ImmunityLevelCompletionCount);
    // Must follow the 12-hour check above, which would otherwise compare the session's start with
    // itself and never restart the immunity counter.
    lastSessionStart.Set(DeviceClock::Now());
    if (IsOlderThan(lastDailyLevelRefereshTime, 24)) {
        Stats().StartStreak(DailyLevelCompletionCount);
        lastDailyLevelRefereshTime.Set(DeviceClock::Now());
    }
}

// While the plain bless holds, nothing is reported again and a Pro bless that has already ended is
// not renewed.
void PlayerSegmentManager::SetSessionBless() {
    if (hasSessionBless()) return;
    sessionBless.Set(true);
    sessionBlessPro.Set(true);
    Report("SessionBless", QString::number(LevelIndex() + 1));
}

// Each segment counts as 0 or 1. On fire with a bubble curse gives 2; under a session bless both
// fires are off, so a curse and the Pro bless cancel out to 0. The two fire queries may also store
// flags and send reports, so this is more than a read.
int PlayerSegmentManager::ExtraFaces(int levelIndex) {
    if (levelIndex >= difficultyUnlockAtLevel) return GetDifficultyTileCount(levelIndex);
    int faces = isOnFire();
    faces += hasBubbleCurse();
    faces += isOnHellFire();
    return faces - hasSessionBlessPro();
}

// The start level may lie ahead as a cooldown: a purchase at index 40 stores 60, and the segment
// holds again from 61.
bool PlayerSegmentManager::isOnFire() {
    if (LevelIndex() <= std::max(onfireUnlockLevelIndex, onfireStartLevel.Get()) || hasSessionBless()) return false;
    ReportStartOnce(OnfireHasStarted, "Onfire");
    return true;
}

bool PlayerSegmentManager::isOnHellFire() {
    if (hasSessionBless() || LevelIndex() < hellfireUnlockAtLevlIndex) return false;
    if (Stats().GetStreak(DailyLevelCompletionCount) < DailyLevelCompletionLimit()) return false;
    // Active hellfire bites only after five further completions, since the immunity counter grows
    // only while it is active. BeginSession restarts that counter after a 12-hour gap, which
    // grants the grace again.
    if (activeHellfire.Get() && Stats().GetStreak(ImmunityLevelCompletionCount) < immunityLevelCompletionLimit)
        return false;
    isInHellPit.Set(true);
    ReportStartOnce(HellFireHasStarted, "Hellfire");
    return true;
}

// Curses every other level, beginning with the one after the start: a start at 30 curses 31 and 33
// but not 32. An index below the start leaves a remainder of 0 or -1 and is never cursed.
bool PlayerSegmentManager::hasBubbleCurse() const {
    return CursingStreak() > 1 && (LevelIndex() - bubbleCurseStartLevel.Get()) % 2 == 1;
}

bool PlayerSegmentManager::hasSessionBless() const {
    return sessionBless.Get();
}

bool PlayerSegmentManager::hasSessionBlessPro() const {
    return sessionBlessPro.Get();
}

// Only the session grade depends on the argument, raised by one to match the stored level number;
// the progression grade uses the player's stored index.
DifficultyGrades PlayerSegmentManager::Grades(int levelIndex) const {
    return {.bubbleCurseLevel = Grade(CursingStreak(), {3, 6, 11}),
            .progressionCurseLevel = Grade(LevelIndex() - progressionCurseStartingLevel, {2, 8, 20}),
            .attemptBlessLevel = Grade(LevelAttemptCount.Get(), {5, 10, 24}),
            .sessionBlessLevel = Grade(HoursOnLevel(levelIndex + 1), {3, 16, 36}),
            .isOnHellfireV3 = HellfireLevelCount.Get() > hellfireV3Wins};
}

int PlayerSegmentManager::GetDifficultyTileCount(int levelIndex) {
    if (levelIndex < difficultyUnlockAtLevel) return 0;
    // Kept so that the developer report can show the state last dealt beside the one it computes
    // afresh.
    stateLog = Grades(levelIndex).State();
    return ExtraFacesOf(stateLog, levelIndex, Random::Shared());
}

QString PlayerSegmentManager::GetDifficultyReport(int levelIndex) const {
    if (levelIndex < difficultyUnlockAtLevel) return "No Difficulty";
    if (levelIndex == difficultyUnlockAtLevel) return "\n --------------------Difficulty V1";
    const DifficultyGrades grades = Grades(levelIndex);
    const QString rule = "\n --------------------";
    return rule + QString("\n bubbleCurseLevel:%1").arg(grades.bubbleCurseLevel) +
           QString("\n progressionCurseLevel:%1").arg(grades.progressionCurseLevel) +
           QString("\n attemptBlessLevel:%1").arg(grades.attemptBlessLevel) +
           QString("\n sessionBlessLevel:%1").arg(grades.sessionBlessLevel) +
           QString("\n IsOnHellfireV3:%1 => %2 levels")
               .arg(grades.isOnHellfireV3 ? "True" : "False")
               .arg(HellfireLevelCount.Get()) +
           QString("\n FinalState:%1").arg(EnumName(grades.State())) +
           QString("\n StateLog:%1").arg(EnumName(stateLog)) + rule;
}

void PlayerSegmentManager::EndSessionBless() {
    sessionBless.Set(false);
}

void PlayerSegmentManager::EndSessionBlessPro() {
    sessionBlessPro.Set(false);
}

void PlayerSegmentManager::SetHellFireLevelCompletion() {
    if (LevelIndex() < hellfireUnlockAtLevlIndex) return;
    Stats().AddStat(DailyLevelCompletionCount, 1);
    if (activeHellfire.Get()) {
        Stats().AddStat(LevelCompletionCountOnHellFire, 1);
        Stats().AddStat(ImmunityLevelCompletionCount, 1);
    }
    // Tested after the counters have grown, so the completion that activates hellfire does not
    // itself count towards immunity.
    if (Stats().GetStreak(DailyLevelCompletionCount) <= DailyLevelCompletionLimit()) return;
    activeHellfire.Set(true);
    isInHellPit.Set(true);
}

// The first call of a day stores midnight and sets the count to 0, the second makes it 1, so the
// grade's "more than 30" is reached on the 32nd. A purchase zeroes the count but keeps the day, so
// the next call gives 1.
void PlayerSegmentManager::AddHellfireStatV3() {
    if (LastPurchaseTime.Get() > DeviceClock::Now()) return;
    const QDateTime today = DeviceClock::Now().date().startOfDay(DeviceClock::Zone());
    if (today <= HellfireStartTime.Get()) return HellfireLevelCount.Set(HellfireLevelCount.Get() + 1);
    HellfireStartTime.Set(today);
    HellfireLevelCount.Set(0);
}

void PlayerSegmentManager::StartBubbleCurse() {
    bubbleCurseStartLevel.Set(LevelIndex());
}

// Counts repeats, not tries: the first attempt stores 0, and switching to another level starts
// over. The lowest blessing needs more than 5, thus the seventh attempt in a row.
void PlayerSegmentManager::SetLevelAttempt(int levelNumber) {
    LevelAttemptCount.Set(levelNumber == LastAttemptedLevel.Get() ? LevelAttemptCount.Get() + 1 : 0);
    LastAttemptedLevel.Set(levelNumber);
}

// Keeps the first stamp for a level. Stamping again on each focus event would set HoursOnLevel
// back and hold the session blessing down.
void PlayerSegmentManager::SetSeasonEnd(int levelNumber) {
    if (levelNumber == LastAttemptedLevelSession.Get()) return;
    lastSessionEndDate.Set(DeviceClock::Now());
    LastAttemptedLevelSession.Set(levelNumber);
}

void PlayerSegmentManager::OnPurchase() {
    SetPurchaseTime();
    CheckCustomDimensions();
    SetOnfireCooldown(true);
    DisableHellfire(true);
}

void PlayerSegmentManager::SetPurchaseTime() {
    LastPurchaseTime.Set(DeviceClock::Now());
    HellfireLevelCount.Set(0);
}

void PlayerSegmentManager::SetOnfireCooldown(bool isPurchase) {
    // During a cooldown the start level lies ahead, the difference is not positive and no exit is
    // reported. It has to be read before the start level is overwritten below.
    if (const int levelsOnFire = LevelIndex() - onfireStartLevel.Get(); levelsOnFire > 0) {
        Report("Onfire", isPurchase ? "ExitOnfireOnPurchase" : "ExitOnfireOnReturn", RangeOf(LevelIndex() + 1));
        Report("Onfire", "Resistance", RangeOf(levelsOnFire));
    }
    OnfireHasStarted.Set(false);
    onfireStartLevel.Set(LevelIndex() + onfireCooldownLevelCount);
}

void PlayerSegmentManager::DisableHellfire(bool isPurchase) {
    activeHellfire.Set(false);
    Report("Hellfire", isPurchase ? "ExitHellFireOnPurchase" : "ExitHellFireOnReturn", RangeOf(LevelIndex() + 1));
    Report("Hellfire", "Resistance", RangeOf(Stats().GetStreak(LevelCompletionCountOnHellFire)));
    // Restarted only after the resistance report above has read its counter.
    for (const auto counter :
         {DailyLevelCompletionCount, ImmunityLevelCompletionCount, LevelCompletionCountOnHellFire}) {
        Stats().StartStreak(counter);
    }
    HellFireHasStarted.Set(false);
}

void PlayerSegmentManager::CheckCustomDimensions() {
    CustomDimesions[0] = EnumName(GameInitializer::Instance().gameData.market);
    if (ReferralManager::isReferralUsed()) CustomDimesions[0] += "-Reffered";
    ServiceLocator::Find<BIManager>().SetCustomDimension(1, CustomDimesions[0]);
}

}  // namespace nelka
