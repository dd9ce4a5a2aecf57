/*
 * Adds to a ranking row its place and a chest, which is shown if QuestData has a non-empty prize
 * for that place.
 */
#include "competition/tournament/panel/Panel_Tournament_LeaderBoard_Slot.h"

#include "competition/tournament/quests/QuestData.h"

namespace nelka {

void Panel_Tournament_LeaderBoard_Slot::Setup(const LeaderboardRecord& record) {
    RankingRow::Setup(record);
    node.Set("place", double(place));
    chest.SetActive(!Prize().empty());
}

RewardList Panel_Tournament_LeaderBoard_Slot::Prize() const {
    return QuestData::Get().RankPrize(place);
}

}  // namespace nelka
