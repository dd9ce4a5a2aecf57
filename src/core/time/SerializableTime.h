#pragma once

#include <QDateTime>

#include "engine/Record.h"

namespace nelka {

/// A minute on the device's own wall clock, as a designer authors it or the server sends it.
struct SerializableTime {
    int year = 0;
    int month = 0;
    int days = 0;
    int hour = 0;
    int min = 0;

    /// Invalid when the fields name no minute of the calendar.
    QDateTime GetDate() const;
    void SetDate(const QDateTime& date);
};
NELKA_RECORD(SerializableTime, year, month, days, hour, min)

/// Whether `now` lies strictly inside the window. A window with an invalid date is never open.
bool IsInWindow(const QDateTime& now, const SerializableTime& start, const SerializableTime& end);

}  // namespace nelka
