#pragma once

#include <QCalendar>
#include <QDate>

namespace nelka {

/// What analytics call the daily puzzle of a date: its Persian year, month and day, run together without padding.
inline QString LevelDateName(QDate date) {
    const QCalendar persian(QCalendar::System::Jalali);
    return QString("%1%2%3").arg(date.year(persian)).arg(date.month(persian)).arg(date.day(persian));
}

}  // namespace nelka
