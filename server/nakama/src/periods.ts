// The stretches of time whose scores are ranked together, by Tehran's midnights (Iran keeps +03:30 all year).

const TehranOffset = (3 * 3600 + 30 * 60) * Second;

interface Period {
    start: number;
    end: number;
}

function periodContains(period: Period, millis: number): boolean {
    return period.start <= millis && millis < period.end;
}

/** Days since 1970-01-01 of the date in Tehran at that moment. */
function tehranDay(millis: number): number {
    return Math.floor((millis + TehranOffset) / Day);
}

function daysFrom(firstDay: number, count: number): Period {
    const start = firstDay * Day - TehranOffset;
    return { start: start, end: start + count * Day };
}

/** The Persian week around that moment: from Saturday's midnight in Tehran. */
function weekAt(millis: number): Period {
    const today = tehranDay(millis);
    const weekday = (today + 4) % 7;  // 1970-01-01 was a Thursday; Sunday is 0
    const sinceSaturday = (weekday + 1) % 7;
    return daysFrom(today - sinceSaturday, 7);
}

// The Solar Hijri calendar by the arithmetic rule of 2820-year cycles, the same rule as the stand-in's calendar.
const FarvardinFirst1404 = 20168;  // days since 1970-01-01

function isLeapSolarYear(year: number): boolean {
    return ((((year + 2346) * 683) % 2820) + 2820) % 2820 < 683;
}

function solarYearLength(year: number): number {
    return isLeapSolarYear(year) ? 366 : 365;
}

function solarMonthLength(year: number, month: number): number {
    if (month <= 6) return 31;
    if (month <= 11) return 30;
    return isLeapSolarYear(year) ? 30 : 29;
}

/** The Solar Hijri month around that moment. */
function monthAt(millis: number): Period {
    const today = tehranDay(millis);
    let year = 1404;
    let yearStart = FarvardinFirst1404;
    while (today < yearStart) {
        --year;
        yearStart -= solarYearLength(year);
    }
    while (today >= yearStart + solarYearLength(year)) {
        yearStart += solarYearLength(year);
        ++year;
    }
    let month = 1;
    let monthStart = yearStart;
    while (today >= monthStart + solarMonthLength(year, month)) {
        monthStart += solarMonthLength(year, month);
        ++month;
    }
    return daysFrom(monthStart, solarMonthLength(year, month));
}

interface TournamentCalendar {
    firstStart: number;
    runningDays: number;
    endedDays: number;     // after a tournament, while it is shown as ended
    upcomingDays: number;  // after those, while the next one is announced
}

/** The tournament that players see at that moment: running, just ended or about to start. */
function tournamentShownAt(calendar: TournamentCalendar, millis: number): Period {
    const cycle = (calendar.upcomingDays + calendar.runningDays + calendar.endedDays) * Day;
    const sinceFirstAnnounced = millis - (calendar.firstStart - calendar.upcomingDays * Day);
    const sinceAnnounced = ((sinceFirstAnnounced % cycle) + cycle) % cycle;
    const start = millis - sinceAnnounced + calendar.upcomingDays * Day;
    return { start: start, end: start + calendar.runningDays * Day };
}

function contentCalendar(): TournamentCalendar {
    const rankings = NELKA_CONTENT.rankings;
    return {
        firstStart: Date.parse(rankings.firstTournamentStart),
        runningDays: rankings.tournamentDays,
        endedDays: rankings.daysShownAsEnded,
        upcomingDays: rankings.daysShownAsUpcoming,
    };
}
