#pragma once

#include <map>
#include <optional>

#include "core/startup/Market.h"
#include "server/NakamaConfigData.h"

namespace nelka {

/// The root configuration, content/game.json: the build's settings and the amounts that several features share.
/// A feature's own tables are files of their own beside it.
struct GameData {
    Market market = Market::Bazaar;
    QString clientVersion;
    int clientVersionCode = 0;
    /// A test build, which starts no analytics service.
    bool sandbox = false;
    /// Overrides the region test of a GooglePlay build.
    std::optional<bool> inIran;

    /// With the local address set, and no server among the settings, the game embeds its own server.
    NakamaConfigData nakamaConfigData;
    // An address that starts with "/" is on the game server.
    QString probeUrl;
    QString contentUrl;
    QString supportEmail;
    /// A market without an entry has no store page.
    std::map<Market, QString> storePages;

    int lastRoomIndex = 0;
    int lastLevelIndex = 0;

    int coinAdReward = 0;
    int normalLevelRewardCoin = 0;
    int hardLevelRewardCoin = 0;
    int superHardLevelRewardCoin = 0;
    int WinLevelRewardGem = 0;
    int DailyPuzzleWinRewardCoin = 0;

    /// The version as the player reads it.
    QString VersionCaption() const;

    /// The Failure for a bad file names the file, the field and the reason.
    static GameData Load();
    void Check() const;
};

}  // namespace nelka
