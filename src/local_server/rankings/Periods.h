#pragma once

#include "local_server/Context.h"

namespace nelka::local {

/// The stretch of time whose scores are ranked together. The all-time board's is {0, 0}.
struct Period {
    Millis start = 0;
    Millis end = 0;

    bool Contains(Millis time) const { return end == 0 || (start <= time && time < end); }
};

/// The Persian week around that moment: from Saturday's midnight in Tehran.
Period WeekAt(Millis time);
/// The Solar Hijri month around that moment, by Tehran's midnights.
Period MonthAt(Millis time);

/// When the recurring cash-reward tournament runs.
struct TournamentCalendar {
    Millis firstStart = 0;
    int runningDays = 0;
    int endedDays = 0;     ///< after a tournament, while it is shown as ended
    int upcomingDays = 0;  ///< after those, while the next one is announced

    /// The tournament that players see at that moment: running, just ended or about to start.
    Period ShownAt(Millis time) const;
};

}  // namespace nelka::local
