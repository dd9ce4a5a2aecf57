/*
 * Builds a player's card from metadata text that may be missing or malformed. Read parses the text
 * and takes the identity from it, or from Own when the id is the signed-in player's; ReadStats
 * then fills the statistics from the metadata in both cases. Of goes through Read and then names
 * another player by the account's display name instead of the metadata's.
 */
#include "social/profile/PlayerCard.h"

#include "core/ServiceLocator.h"
#include "server/NakamaManager.h"
#include "server/save/SaveAndLoadData.h"
#include "social/PlayerText.h"
#include "social/profile/AvatarData.h"
#include "social/profile/ProfileManager.h"

namespace nelka {
namespace {

// The limit is exclusive: with a table of 8 entries, 7 is kept, while 8 and -1 give 0, as does a
// missing value.
int NumberBelow(size_t limit, const Json& object, const QString& key) {
    const int number = FromJson<int>(Member(object, qPrintable(key))).value_or(0);
    return number >= 0 && size_t(number) < limit ? number : 0;
}

int Count(const Json& object, const QString& key) {
    return NumberBelow(ProfileManager::countLimit, object, key);
}

QString Text(const Json& object, const char* key) {
    return FromJson<QString>(Member(object, key)).value_or(QString());
}

void ReadStats(PlayerCard& card, const Json& metadata) {
    for (const ProfileStats stat : EnumValues<ProfileStats>()) card.stats[stat] = Count(metadata, EnumName(stat));
    // The hearts are JSON text inside the metadata's JSON, hence the second parse.
    const Json hearts = ParseJson(Text(metadata, "HeartData")).value_or(Json());
    // This and the next two lines must follow the loop, which has filled the same three statistics
    // from metadata keys of their own names.
    card.stats[ProfileStats::leaderboard_records] = ProfileManager::LeaderboardRecords(metadata);
    card.stats[ProfileStats::heartHelpsMade] = Count(hearts, "helps_made");
    card.stats[ProfileStats::heartHelpsReceived] = Count(hearts, "helps_received");
    card.groupHelpsMade = Count(hearts, "group_helps_made");
}

}  // namespace

PlayerCard PlayerCard::Read(const QString& userId, const QString& metadataText) {
    const Json metadata = ParseJson(metadataText).value_or(Json());
    PlayerCard card{.id = userId};
    if (!userId.isEmpty() && userId == ServiceLocator::Find<NakamaManager>().UserID()) {
        // Replaces the whole card, so nothing read from the metadata may be set before it.
        card = Own();
    } else {
        card.name = NameFrom(Text(metadata, "profile_name"));
        card.avatarIndex = NumberBelow(AvatarData::Get().Avatars.size(), metadata, "avatarIndex");
        card.frameIndex = NumberBelow(AvatarData::Get().frameColors.size(), metadata, "avatarFrame");
        card.levelNumber = Count(metadata, "level_number");
    }
    ReadStats(card, metadata);
    return card;
}

PlayerCard PlayerCard::Of(const ServerUser& user) {
    PlayerCard card = Read(user.id, user.metadata);
    if (!card.isSelf) card.name = NameFrom(user.displayName);
    return card;
}

PlayerCard PlayerCard::Own() {
    const ProfileManager& profile = ServiceLocator::Find<ProfileManager>();
    return {.id = ServiceLocator::Find<NakamaManager>().UserID(),
            .name = NameFrom(profile.ProfileName()),
            .avatarIndex = profile.AvatarIndex(),
            .frameIndex = profile.FrameIndex(),
            .levelNumber = SaveAndLoadData::LevelIndex() + 1,
            .isSelf = true};
}

QString PlayerCard::NameFrom(const QString& text) {
    const QString name = PlayerText(text, maxNameLength);
    return name.isEmpty() ? defaultName : name;
}

}  // namespace nelka
