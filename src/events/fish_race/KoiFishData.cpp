#include "events/fish_race/KoiFishData.h"

#include "engine/Assets.h"
#include "events/common/EventRewards.h"
#include "events/fish_race/KoiFishManager.h"
#include "play/level/LevelInfo.h"

namespace nelka {
namespace {

/// Far longer than any race or rest is meant to last, and far from the end of the dates.
constexpr int mostHours = 4 * 7 * 24;

/// A race of no hours would end, and reopen its panel, over and over.
void CheckBands(const std::vector<KoiFishTimeData>& bands, const char* name) {
    int uncovered = KoiFishManager::unlockAtLevel;
    for (const KoiFishTimeData& band : bands) {
        Require(!band.hours.empty() && std::ranges::min(band.hours) > 0, name, "a band needs hours, all above 0");
        Require(std::ranges::max(band.hours) <= mostHours, name, QString("hours must be at most %1").arg(mostHours));
        if (band.minLevel <= uncovered) uncovered = std::max(uncovered, band.maxLevel + 1);
    }
    Require(uncovered > LevelInfo::Count(), name, QString("has no band for level index %1").arg(uncovered));
}

}  // namespace

void KoiFishData::Check() const {
    CheckBands(koiFishActiveData, "koiFishActiveData");
    CheckBands(koiFishCoolDownData, "koiFishCoolDownData");
    Require(!koiFishOpponents.empty(), "koiFishOpponents", "must not be empty");
    Require(rewards.size() == rewardedPlaces, "_rewards", "needs one bundle for each of the three places");
    for (const BundleData& prize : rewards) {
        Require(std::ranges::all_of(prize.rewards, CanHandOver), "_rewards", "has a reward that grants nothing");
    }
    Require(0 < minHoursForMove && minHoursForMove <= maxHoursForMove, "minHoursForMove",
            "must be above 0 and at most maxHoursForMove");
}

}  // namespace nelka
