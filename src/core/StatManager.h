#pragma once

#include <QDateTime>

#include "core/IService.h"
#include "engine/Record.h"

namespace nelka {

/// A statistic's name: a text, or a value of any NELKA_ENUM, which counts under its identifier.
struct StatName {
    StatName(QString text) : text(std::move(text)) {}
    StatName(const char* text) : text(text) {}
    template <NamedEnum E>
    StatName(E value) : text(EnumName(value)) {}

    QString text;
};

/// One dated entry of a timed statistic.
struct TimedStatData {
    QDateTime addedDate;
    int statValue = 0;
};
NELKA_RECORD(TimedStatData, addedDate, statValue)

/// Counts what the player does: named counters, their streaks and streak records, and entries in a window of days.
class StatManager : public IService {
public:
    /// With `saveOnServer` the counter is a synced value, which follows the player to another device.
    void AddStat(const StatName& statType, int amount, bool saveOnServer = false);
    int LoadStat(const StatName& statType, bool fromServer = false) const;

    /// How much the device's counter has grown since StartStreak.
    int GetStreak(const StatName& statType) const;
    /// The longest streak so far; a running streak that beats the record is stored as the new one.
    int GetStreakRecord(const StatName& statType);
    void StartStreak(const StatName& statType);

    /// Adds an entry dated now, and drops the leading entries that are older than `days`.
    void AddTimedStat(const StatName& statType, int amount, int days);
};

}  // namespace nelka
