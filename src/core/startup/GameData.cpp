/*
 * Ties the fields of GameData to content/game.json and holds the rules that a configuration must
 * meet. Check first tests the fields with rules of their own, then walks over the record for the
 * rules shared by all texts and numbers.
 */
#include "core/startup/GameData.h"

#include "core/content/AssetLoader.h"
#include "engine/Assets.h"
#include "engine/Persian.h"
#include "play/level/LevelInfo.h"

namespace nelka {

// A new field of the struct belongs in this list too.
NELKA_RECORD(GameData, market, clientVersion, clientVersionCode, sandbox, inIran, nakamaConfigData, probeUrl,
             contentUrl, supportEmail, storePages, lastRoomIndex, lastLevelIndex, coinAdReward, normalLevelRewardCoin,
             hardLevelRewardCoin, superHardLevelRewardCoin, WinLevelRewardGem, DailyPuzzleWinRewardCoin)

QString GameData::VersionCaption() const {
    return Extention::ToFixFarsi("نسخه‌ی " + clientVersion);
}

GameData GameData::Load() {
    return LoadContent<GameData>("game.json");
}

void GameData::Check() const {
    Require(EnumFromName<Market>(EnumName(market)).has_value(), "market", "is no known market");
    Require(!nakamaConfigData.host().isEmpty(), "nakamaConfigData", "names no host");
    // Indexes count from 0, so with 10 room keys the highest allowed value is 9.
    Require(lastRoomIndex < AssetLoader::roomKeyCount, "lastRoomIndex",
            QString("must be below %1, the number of room keys").arg(AssetLoader::roomKeyCount));
    Require(lastLevelIndex < LevelInfo::Count(), "lastLevelIndex",
            QString("must be below %1, the number of files in content/levels").arg(LevelInfo::Count()));
    // Exact types decide: flags, the optional and the store pages pass unchecked, so `storePages`
    // may be empty.
    VisitFields(*this, []<class Field>(const char* name, const Field& field) {
        if constexpr (std::same_as<Field, QString>) Require(!field.isEmpty(), name, "must not be empty");
        if constexpr (std::same_as<Field, int>) {
            // This covers the indexes as well as the rewards: a `lastLevelIndex` of 0 is refused,
            // so there must be at least two levels.
            Require(field > 0, name, "must be above 0");
            Require(field < 100'000'000, name, "is far too large");
        }
    });
}

}  // namespace nelka
