#pragma once

#include <QDate>

namespace nelka {

/// One month of one year of the Persian (Solar Hijri) calendar.
struct PersianMonth {
    int year = 0;
    int month = 0;  ///< From 1, Farvardin, to 12, Esfand.

    static PersianMonth Of(QDate date);

    int Days() const;
    /// The date of its day `number`, from 1.
    QDate Day(int number) const;
    PersianMonth Next() const { return Of(Day(Days()).addDays(1)); }
    PersianMonth Previous() const { return Of(Day(1).addDays(-1)); }
    QString Name() const;
    /// Year and month run together, as store keys and analytics name it.
    QString Key() const { return QString("%1%2").arg(year).arg(month); }

    bool operator==(const PersianMonth&) const = default;
};

int GetPersianDay(QDate date);
/// "Unknown" outside 1 to 12.
QString GetPersianMonthName(int month);
/// What the player calls the puzzle of a date: its day and its month's name.
QString PuzzleDateText(QDate date);

}  // namespace nelka
