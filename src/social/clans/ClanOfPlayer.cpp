/*
 * Puts a player's clan name and icon on a profile strip. The strip starts hidden and appears only
 * when the server's answer holds a clan.
 */
#include "social/clans/ClanOfPlayer.h"

#include "core/ServiceLocator.h"
#include "server/NakamaManager.h"
#include "social/PlayerText.h"
#include "social/Toasts.h"
#include "social/clans/ClanIcon.h"
#include "social/clans/ClanManager.h"
#include "social/clans/ClanRules.h"

namespace nelka {

void PlaceClanOfPlayer(const Node& strip, const QString& playerId) {
    ClanOfPlayer& clan = Attach<ClanOfPlayer>(strip);
    // An empty id sends no request, so the strip stays hidden.
    if (!playerId.isEmpty()) clan.LoadPlayerGroup(playerId);
}

void ClanOfPlayer::LoadPlayerGroup(const QString& playerId) {
    const auto show = [this](const std::optional<GroupData>& clan) {
        // An answer without a clan also hides a strip that an earlier load had shown.
        SetActive(clan.has_value());
        if (!clan) return;
        Child<RtlLabel>("groupNameText").SetText(PlayerText(clan->groupName, ClanRules::maxNameLength));
        Child<ClanIcon>("groupIcon").Show(clan->IconId);
    };
    ServiceLocator::Find<NakamaManager>().GetPlayerGroup(playerId, {*this, show, ShowConnectionFailure});
}

}  // namespace nelka
