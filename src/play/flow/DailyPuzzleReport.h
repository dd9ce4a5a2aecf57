#pragma once

#include "core/ServiceLocator.h"
#include "events/daily_puzzle/LevelDateName.h"
#include "server/save/SaveAndLoadData.h"
#include "services/analytics/BIManager.h"

namespace nelka {

/// Tells analytics what became of the puzzle of that day: "Start", "Win" or "Lose".
inline void ReportDailyPuzzle(const QString& action, const QDateTime& date) {
    ServiceLocator::Find<BIManager>().GameAnalyticsDesign(
        "DailyPuzzle", action, QString::number(SaveAndLoadData::LevelIndex() + 1), LevelDateName(date.date()));
}

}  // namespace nelka
