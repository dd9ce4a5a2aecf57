/*
 * Fills a ranking row from one record, whose owner id and metadata give the player's card.
 */
#include "social/rankings/RankingRow.h"

#include "engine/Persian.h"
#include "social/profile/PlayerCard.h"
#include "social/profile/ProfileManager.h"

namespace nelka {

void RankingRow::Setup(const LeaderboardRecord& record) {
    const PlayerCard player = PlayerCard::Read(record.ownerId, record.metadata);
    playerId = player.id;
    place = record.rank;
    ShowAvatar(avatar, player);
    profileName.SetText(player.name);
    cupCount.SetNumber(record.score);
    // Rank 0 leaves the label empty instead of showing a zero.
    rank.SetText(record.rank > 0 ? Extention::ToFixFarsi(record.rank) : QString());
    node.Set("isSelf", player.isSelf);
}

}  // namespace nelka
