#include "social/leaderboards/page/PlayerSlot.h"

#include "core/audio/TapButton.h"
#include "engine/Persian.h"
#include "social/report/Popup_Report.h"

namespace nelka {

PlayerSlot::PlayerSlot() {
    Child<TapButton>("reportButton").OnClick(*this, [this] { Popup_Report::Open(playerId); });
}

void PlayerSlot::Setup(const LeaderboardRecord& record) {
    const PlayerCard player = PlayerCard::Read(record.ownerId, record.metadata);
    playerId = player.id;
    avatar.Show(player);
    profileName.SetText(player.name);
    cupCount.SetNumber(record.score);
    rank.SetText(record.rank > 0 ? Extention::ToFixFarsi(record.rank) : QString());
    node.Set("isSelf", player.isSelf);
}

}  // namespace nelka
