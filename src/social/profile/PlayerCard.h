#pragma once

#include <map>

#include "social/profile/ProfileStats.h"

namespace nelka {

struct ServerUser;

/// A player as others see them in a clan, a chat or a ranking. Anyone can write anything into their account, so a card
/// holds only what is safe to show: whatever is missing, malformed or outside its table has its default.
struct PlayerCard {
    static inline const QString defaultName = "کاربر نلکا";
    static constexpr int maxNameLength = 24;

    /// From the JSON text of an account's or a leaderboard record's metadata. For the player's own id, the name,
    /// avatar, frame and level are this device's, which the server may not have yet.
    static PlayerCard Read(const QString& userId, const QString& metadata);
    /// The same, named by the account's display name.
    static PlayerCard Of(const ServerUser& user);
    /// The player's own, without statistics.
    static PlayerCard Own();
    /// A name from outside, or the default if nothing of it can be shown.
    static QString NameFrom(const QString& text);

    int Stat(ProfileStats stat) const { return stats.contains(stat) ? stats.at(stat) : 0; }

    QString id;
    QString name = defaultName;
    int avatarIndex = 0;
    int frameIndex = 0;
    int levelNumber = 0;
    /// Lives given to the mates of the present clan.
    int groupHelpsMade = 0;
    std::map<ProfileStats, int> stats;
    bool isSelf = false;
};

}  // namespace nelka
