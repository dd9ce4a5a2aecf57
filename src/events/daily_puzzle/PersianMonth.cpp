/*
 * Converts between QDate and Persian years, months and days through Qt's Jalali calendar, and
 * supplies the Persian names. QDate's own accessors are Gregorian unless given a calendar, so each
 * conversion passes Persian().
 */
#include "events/daily_puzzle/PersianMonth.h"

#include <QCalendar>

namespace nelka {
namespace {

QCalendar Persian() {
    return QCalendar(QCalendar::System::Jalali);
}

}  // namespace

PersianMonth PersianMonth::Of(QDate date) {
    return {date.year(Persian()), date.month(Persian())};
}

int PersianMonth::Days() const {
    // The year matters for Esfand, which has 29 days, or 30 in a leap year.
    return Persian().daysInMonth(month, year);
}

QDate PersianMonth::Day(int number) const {
    return Persian().dateFromParts(year, month, number);
}

QString PersianMonth::Name() const {
    return GetPersianMonthName(month);
}

int GetPersianDay(QDate date) {
    return date.day(Persian());
}

QString GetPersianMonthName(int month) {
    static const QStringList names{"فروردین", "اردیبهشت", "خرداد", "تیر", "مرداد", "شهریور",
                                   "مهر",     "آبان",     "آذر",   "دی",  "بهمن",  "اسفند"};
    // Month 0 becomes index -1, for which value() returns the fallback instead of failing.
    return names.value(month - 1, "Unknown");
}

QString PuzzleDateText(QDate date) {
    return QString("%1 ").arg(GetPersianDay(date)) + PersianMonth::Of(date).Name();
}

}  // namespace nelka
