#pragma once

#include <QDateTime>
#include <QStringList>

#include "economy/rewards/BundleReward.h"

namespace nelka {

/// The step that a win has added to a chest.
struct ChestStep {
    int progress = 0;  ///< With this win counted.
    int requireLevels = 0;
    bool opened = false;
};

/// What a won level has brought, for the win panel to show. It has all been booked.
struct Winnings {
    int levelIndex = 0;
    int gems = 0;
    /// The double-reward period's factor, and the three amounts that it multiplies.
    int multiplier = 1;
    int coins = 0;
    int goldenTiles = 0;
    int trophies = 0;

    /// Nothing past the end of its row.
    std::optional<ChestStep> levelChest;
    std::optional<ChestStep> journeyChest;
    RewardList levelChestRewards;
    QStringList newTiles;
    QStringList newBackgrounds;
};

/// Books a win in every feature, within one frame, so that no kill can leave it half paid. The rewards are parked
/// for the main menu to credit.
namespace WinSettlement {

/// For the level of the stored index, which it advances.
Winnings InNormalLevelWin(int goldNumber, int difficultyTileCount);
/// Gives the coins won.
int InDailyPuzzleWin(const QDateTime& date);

}  // namespace WinSettlement
}  // namespace nelka
