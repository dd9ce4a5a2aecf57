#pragma once

#include <QDate>
#include <array>

#include "economy/rewards/BundleReward.h"
#include "play/level/LevelSO.h"

namespace nelka {

enum class MonthName {
    None,
    Farvardin,
    Ordibehesht,
    Khordad,
    Tir,
    Mordad,
    Shahrivar,
    Mehr,
    Aban,
    Azar,
    Day,
    Bahman,
    Esfand
};

/// The puzzle of one day of the year.
struct DailyPuzzleLevelsInformation {
    QString layout;  ///< A file of content/daily_puzzle/layouts, without its ending.
    int secondsTime = 0;

    LevelSO LoadLevel() const;
};

struct DailyPuzzleLevels {
    MonthName monthName = MonthName::None;
    std::vector<DailyPuzzleLevelsInformation> dailyPuzzleLevelsInformation;
};

/// content/daily_puzzle/levels.json: a puzzle for each day of the Persian year, the same in every year.
struct LevelListDailyPuzzleData {
    std::vector<DailyPuzzleLevels> dailyPuzzleLevels;
    std::vector<QString> dailyBGSprite;

    const DailyPuzzleLevelsInformation& LevelOf(QDate date) const;
    const QString& BackgroundOf(QDate date) const;

    static LevelListDailyPuzzleData Load();
    void Check() const;
};

/// content/daily_puzzle/chests.json: what a month's three chests hold.
struct DailyPuzzleData {
    /// Each chest holds no more rewards than its panel shows.
    static constexpr std::array<int, 3> mostRewards = {3, 3, 6};

    RewardList firstChestRewards;
    RewardList secondChestRewards;
    RewardList thirdChestRewards;

    const RewardList& RewardsOf(int chest) const;

    static DailyPuzzleData Load();
    void Check() const;
};

}  // namespace nelka
