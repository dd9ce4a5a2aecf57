/*
 * Fills the tournament ranking when its data arrives and keeps the player's own row in place over
 * the list. SetupRecords works out the player's index, and LateUpdate turns it into a position as
 * the list scrolls. The rows and the player's row share one prize tip, which is refilled on each
 * click on a chest.
 */
#include "competition/tournament/panel/Panel_Tournament_LeaderBoard.h"

#include "competition/tournament/TournamentScore.h"
#include "competition/tournament/panel/Panel_Tournament_LeaderBoard_Slot.h"
#include "core/overlay/TipCloser.h"
#include "economy/rewards/display/RewardRows.h"
#include "social/rankings/LeaderBoardObjectPool.h"

namespace nelka {

Panel_Tournament_LeaderBoard::Panel_Tournament_LeaderBoard(const TournamentScore& score)
    : score(score),
      slots(Child<LeaderBoardObjectPool>(
          "list", [this](const Node& parent) -> RankingRow& { return WithTip(Instantiate<Slot>(parent)); })),
      playerSlot(WithTip(Child<Slot>("playerSlot"))),
      prize(Child<RewardRows>("prize")) {
    Attach<TipCloser>(tip);
}

Task Panel_Tournament_LeaderBoard::SetupRecords() {
    list.SetStatus(ScrollList::Status::Loading);
    playerSlot.SetActive(false);
    // The old index goes together with the old list, so it can't point at another player's row in
    // the new one.
    targetPos.reset();
    co_await Until([this] { return score.TryGetLeaderboardData().has_value(); });

    const LeaderboardRecordList& ranking = *score.TryGetLeaderboardData();
    list.SetStatus(ranking.records.empty() ? ScrollList::Status::Empty : ScrollList::Status::Ready);
    slots.Show(ranking.records);
    if (ranking.ownerRecords.empty()) co_return;

    const LeaderboardRecord& own = ranking.ownerRecords.front();
    playerSlot.Setup(own);
    playerSlot.SetActive(true);
    // The player's own record comes separately and may be missing from the listed ones. The index
    // then stays empty and the row rests at the bottom.
    const auto listed = std::ranges::find(ranking.records, own.ownerId, &LeaderboardRecord::ownerId);
    if (listed != ranking.records.end()) targetPos = int(listed - ranking.records.begin());
}

Panel_Tournament_LeaderBoard::Slot& Panel_Tournament_LeaderBoard::WithTip(Slot& slot) {
    // The prize is looked up at the click, so a row that has been set up again for another record
    // shows its current prize.
    slot.chest.OnClick(*this, [this, &slot] { OpenTip(slot); });
    return slot;
}

void Panel_Tournament_LeaderBoard::OpenTip(const Slot& slot) {
    prize.Show(slot.Prize());
    tip.Set("target", node.FromScreen(slot.chest.ScreenPosition()));
    tip.SetActive(true);
}

void Panel_Tournament_LeaderBoard::LateUpdate() {
    const double top = playerSlot.node.Size().height() / 2;
    // The max keeps the limits in order for clamp when the view is lower than two half rows.
    const double bottom = std::max(top, node.Size().height() - top);
    // With a row 100 high in a view of 800, the limits are 50 and 750. A TopOf of 200 gives 250,
    // one of 1200 is held at 750, and one of -300 at 50.
    const double place = targetPos ? slots.TopOf(*targetPos) + top : bottom;
    playerSlot.node.SetPosition({node.Size().width() / 2, std::clamp(place, top, bottom)});
}

}  // namespace nelka
