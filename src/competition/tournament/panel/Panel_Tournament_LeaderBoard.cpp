#include "competition/tournament/panel/Panel_Tournament_LeaderBoard.h"

#include "competition/tournament/TournamentScore.h"
#include "competition/tournament/panel/Panel_Tournament_LeaderBoard_Slot.h"
#include "core/overlay/TipCloser.h"
#include "economy/rewards/display/RewardRows.h"

namespace nelka {
namespace {

constexpr size_t rowsPerFrame = 5;

}  // namespace

Panel_Tournament_LeaderBoard::Panel_Tournament_LeaderBoard(const TournamentScore& score)
    : score(score), playerSlot(Child<Slot>("playerSlot")), prize(Child<RewardRows>("prize")) {
    Attach<TipCloser>(tip);
    playerSlot.chest.OnClick(*this, [this] { OpenTip(playerSlot); });
}

Task Panel_Tournament_LeaderBoard::SetupRecords() {
    list.SetStatus(ScrollList::Status::Loading);
    playerSlot.SetActive(false);
    targetPos = {};
    co_await Until([this] { return score.TryGetLeaderboardData().has_value(); });

    const LeaderboardRecordList ranking = *score.TryGetLeaderboardData();
    const LeaderboardRecord* const own = ranking.ownerRecords.empty() ? nullptr : &ranking.ownerRecords.front();
    for (size_t index = 0; index < ranking.records.size(); ++index) {
        const bool isOwn = own && own->ownerId == ranking.records[index].ownerId;
        SlotAt(index).Setup(ranking.records[index], isOwn);
        if (isOwn) targetPos = slots[index]->node;
        if ((index + 1) % rowsPerFrame == 0) co_await NextFrame();
    }
    for (size_t index = 0; index < slots.size(); ++index) slots[index]->SetActive(index < ranking.records.size());
    list.SetStatus(ranking.records.empty() ? ScrollList::Status::Empty : ScrollList::Status::Ready);
    if (own) playerSlot.Setup(*own, true);
    playerSlot.SetActive(own != nullptr);
}

Panel_Tournament_LeaderBoard::Slot& Panel_Tournament_LeaderBoard::SlotAt(size_t index) {
    if (index == slots.size()) {
        Slot& slot = Instantiate<Slot>(list.Container());
        slot.chest.OnClick(*this, [this, &slot] { OpenTip(slot); });
        slots.push_back(&slot);
    }
    return *slots[index];
}

void Panel_Tournament_LeaderBoard::OpenTip(const Slot& slot) {
    prize.Show(slot.Prize());
    tip.Set("target", node.FromScreen(slot.chest.ScreenPosition()));
    tip.SetActive(true);
}

void Panel_Tournament_LeaderBoard::LateUpdate() {
    const double top = playerSlot.node.Size().height() / 2;
    const double bottom = std::max(top, node.Size().height() - top);
    const double place = targetPos ? node.FromScreen(targetPos.ScreenPosition()).y() : bottom;
    playerSlot.node.SetPosition({node.Size().width() / 2, std::clamp(place, top, bottom)});
}

}  // namespace nelka
