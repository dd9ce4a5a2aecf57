/*
 * Works out the week, Jalali month or tournament run that belongs to a moment, with days starting
 * at midnight at a fixed offset of 3:30 from UTC.
 */
#include "local_server/rankings/Periods.h"

#include <QCalendar>
#include <QDateTime>

namespace nelka::local {
namespace {

constexpr int TehranOffsetSeconds = 3 * 3600 + 30 * 60;

QDate TehranDate(Millis time) {
    return QDateTime::fromMSecsSinceEpoch(time, Qt::OffsetFromUTC, TehranOffsetSeconds).date();
}

Period Days(QDate first, int count) {
    const Millis start = first.startOfDay(Qt::OffsetFromUTC, TehranOffsetSeconds).toMSecsSinceEpoch();
    return {start, start + count * Day};
}

}  // namespace

Period WeekAt(Millis time) {
    const QDate today = TehranDate(time);
    // Qt counts Monday as 1 and Saturday as 6, so Monday gives (1 - 6 + 7) % 7 = 2 and Saturday 0.
    const int daysSinceSaturday = (today.dayOfWeek() - Qt::Saturday + 7) % 7;
    return Days(today.addDays(-daysSinceSaturday), 7);
}

Period MonthAt(Millis time) {
    const QCalendar calendar(QCalendar::System::Jalali);
    const QDate today = TehranDate(time);
    return Days(today.addDays(1 - today.day(calendar)), today.daysInMonth(calendar));
}

Period TournamentCalendar::ShownAt(Millis time) const {
    const Millis cycle = (upcomingDays + runningDays + endedDays) * Day;
    const Millis sinceFirstAnnounced = time - (firstStart - upcomingDays * Day);
    // The second modulo keeps times before the first announcement in range: with a cycle of 10
    // days, -3 days becomes 7.
    const Millis sinceAnnounced = (sinceFirstAnnounced % cycle + cycle) % cycle;
    const Millis start = time - sinceAnnounced + upcomingDays * Day;
    return {start, start + runningDays * Day};
}

}  // namespace nelka::local
