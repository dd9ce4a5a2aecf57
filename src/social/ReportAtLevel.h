#pragma once

#include "core/ServiceLocator.h"
#include "server/save/SaveAndLoadData.h"
#include "services/analytics/BIManager.h"

namespace nelka {

/// Sends a design event of these parts, followed by the player's level number.
template <class... Parts>
void ReportAtLevel(const Parts&... parts) {
    ServiceLocator::Find<BIManager>().GameAnalyticsDesign(parts..., QString::number(SaveAndLoadData::LevelIndex() + 1));
}

}  // namespace nelka
