#pragma once

#include "economy/rewards/BundleData.h"

namespace nelka {

enum class Genders { Male, Female };
NELKA_ENUM(Genders, Male, Female)

/// Someone that a simulated rival can be. The gender chooses the list that the avatar is drawn from.
struct FakePlayerData {
    QString name;
    Genders gender = Genders::Male;
};
NELKA_RECORD(FakePlayerData, name, gender)

/// The durations that a race or a cooldown can have in a band of level indexes.
struct KoiFishTimeData {
    int minLevel = 0;
    int maxLevel = 0;
    std::vector<int> hours;
};
NELKA_RECORD(KoiFishTimeData, minLevel, maxLevel, hours)

/// The fish race's tables: content/fish_race.json.
struct KoiFishData {
    static constexpr int rewardedPlaces = 3;

    std::vector<KoiFishTimeData> koiFishActiveData;
    std::vector<KoiFishTimeData> koiFishCoolDownData;
    std::vector<FakePlayerData> koiFishOpponents;
    std::vector<BundleData> rewards;  ///< From the first place down.

    // Each rival draws its temper from these ranges. The chances are per cent.
    int levelBasedProgressMinChance = 0;
    int levelBasedProgressMaxcChance = 0;
    int hourlyProgressMinChance = 0;
    int hourlyProgressMaxChance = 0;
    double minHoursForMove = 1;
    double maxHoursForMove = 1;
    int minMovesForLevel = 1;
    int maxMovesForLevel = 1;

    void Check() const;
};
NELKA_RECORD(KoiFishData, koiFishActiveData, koiFishCoolDownData, koiFishOpponents, (rewards, "_rewards"),
             levelBasedProgressMinChance, levelBasedProgressMaxcChance, hourlyProgressMinChance,
             hourlyProgressMaxChance, minHoursForMove, maxHoursForMove, minMovesForLevel, maxMovesForLevel)

}  // namespace nelka
