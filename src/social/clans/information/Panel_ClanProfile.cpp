/*
 * Shows a player's account name, which it requests itself, and their clan, which the ClanOfPlayer
 * child loads.
 */
#include "social/clans/information/Panel_ClanProfile.h"

#include "core/ServiceLocator.h"
#include "core/audio/TapButton.h"
#include "server/NakamaManager.h"
#include "social/Toasts.h"
#include "social/clans/ClanOfPlayer.h"
#include "social/profile/PlayerCard.h"

namespace nelka {

void Panel_ClanProfile::Setup(const QString& targetPlayerId) {
    NakamaManager& nakama = ServiceLocator::Find<NakamaManager>();
    // Settled once, so that the name and the clan are asked for the same player.
    const QString playerId = targetPlayerId.isEmpty() ? nakama.UserID() : targetPlayerId;
    const auto showName = [this](const PlayerProfileData& profile) {
        Child<RtlLabel>("profileName").SetText(PlayerCard::NameFrom(profile.profileName));
    };
    // The name label is set only when the reply arrives; a failure leaves it as it was and shows
    // the connection message.
    nakama.GetPlayerProfile(playerId, {*this, showName, ShowConnectionFailure});
    Child<ClanOfPlayer>("groupInfoPanel").LoadPlayerGroup(playerId);
    Child<TapButton>("closeButton").OnClick(*this, [this] { Close(); });
}

}  // namespace nelka
