/*
 * Keeps counters under prefixed keys, either on the device or in the synced save. A streak is not
 * counted itself: it is the device counter minus the value noted when the streak began, while its
 * record lies in the synced save.
 */
#include "core/StatManager.h"

#include "engine/Log.h"
#include "engine/Time.h"
#include "platform/store/DeviceStore.h"
#include "server/save/PimloSave.h"

namespace nelka {
namespace {

const QString statKey = "STAT-";
const QString streakKey = "STREAK-";
const QString streakRecordKey = "STREAK-RECORD-";
const QString timedStatKey = "TIMED-STAT-";

}  // namespace

void StatManager::AddStat(const StatName& statType, int amount, bool saveOnServer) {
    const QString key = statKey + statType.text;
    // Reads from the same store that is written below; the two stores hold separate totals, and an
    // amount added to the synced one leaves streaks unchanged.
    const int total = LoadStat(statType, saveOnServer) + amount;
    saveOnServer ? PimloSave::Save(key, total) : DeviceStore::Save(key, total);
    Log::Debug(QString("<color=red>added stat of type %1</color>------<color=blue>%2</color>")
                   .arg(statType.text, QString::number(total)));
}

int StatManager::LoadStat(const StatName& statType, bool fromServer) const {
    const QString key = statKey + statType.text;
    return fromServer ? PimloSave::Load(key, 0) : DeviceStore::Load(key, 0);
}

// With a counter at 12 and a start noted at 9, the streak is 3.
int StatManager::GetStreak(const StatName& statType) const {
    return LoadStat(statType) - DeviceStore::Load(streakKey + statType.text, 0);
}

int StatManager::GetStreakRecord(const StatName& statType) {
    const QString key = streakRecordKey + statType.text;
    const int record = PimloSave::Load(key, 0);
    const int streak = GetStreak(statType);
    if (streak > record) PimloSave::Save(key, streak);
    return std::max(streak, record);
}

void StatManager::StartStreak(const StatName& statType) {
    GetStreakRecord(statType);  // The streak that ends here may be the longest.
    DeviceStore::Save(streakKey + statType.text, LoadStat(statType));
}

void StatManager::AddTimedStat(const StatName& statType, int amount, int days) {
    using Entries = std::vector<TimedStatData>;
    // The window is part of the key, so 7 and 30 days of one statistic are separate lists.
    const QString key = timedStatKey + statType.text + QString::number(days);
    Entries entries = FromJsonText<Entries>(DeviceStore::Load(key, "")).value_or(Entries());
    const QDateTime now = DeviceClock::Now();

    const auto isInWindow = [&](const TimedStatData& entry) { return entry.addedDate.addDays(days) >= now; };
    // Stops at the first entry still in the window, which relies on the list being sorted by date;
    // an entry exactly `days` old stays.
    entries.erase(entries.begin(), std::ranges::find_if(entries, isInWindow));

    // Entries can lie in the future when the player has set the clock back.
    const auto isPast = [&](const TimedStatData& entry) { return entry.addedDate < now; };
    // Finds the last entry before now, and base() points just behind it: with entries at 3, 5 and
    // 9 and now at 7, the new one goes between 5 and 9. With no past entry it goes first.
    entries.insert(std::find_if(entries.rbegin(), entries.rend(), isPast).base(), {now, amount});
    DeviceStore::Save(key, ToJsonText(entries));
}

}  // namespace nelka
