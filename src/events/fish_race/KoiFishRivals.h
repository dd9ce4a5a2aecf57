#pragma once

#include <QDateTime>

#include "events/fish_race/KoiFishOpponentData.h"

namespace nelka {

struct KoiFishData;

/// The race's simulated rivals, as the device stores them. They move only when asked to: by chance, for the time that
/// has passed and the levels that the player has won since they were last asked.
namespace KoiFishRivals {

constexpr int opponentCount = 4;

/// Replaces them with new ones, who stand at that level index.
void SetNewKoiFishOpponents(const KoiFishData& data, int levelIndex, const QDateTime& now);
/// In the order of their lanes. Empty before the first race, and when the stored list is damaged.
Racers Load();
/// Without the time, its steps are made up for later.
void Advance(int levelIndex, const std::optional<QDateTime>& now);
void MarkShown();

}  // namespace KoiFishRivals
}  // namespace nelka
