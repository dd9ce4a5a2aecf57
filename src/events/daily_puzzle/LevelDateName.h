#pragma once

#include "events/daily_puzzle/PersianMonth.h"

namespace nelka {

/// What analytics call the daily puzzle of a date: its Persian year, month and day, run together without padding.
inline QString LevelDateName(QDate date) {
    return PersianMonth::Of(date).Key() + QString::number(GetPersianDay(date));
}

}  // namespace nelka
