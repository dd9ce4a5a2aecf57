/*
 * Runs the leaderboard page as a set of views: locked, loading, offline, switched off or the
 * board. Showing the page or changing the tab restarts `WaitForLoadingSlots`, which checks the
 * manager each frame until the current board's list is there, then fills the podium, the rows, the
 * player's own slot and the countdown. Owed rewards are handled apart from this, when the menu
 * gives the page its turn.
 */
#include "social/leaderboards/page/LeaderBoardTab.h"

#include "core/EventBroker.h"
#include "core/ServiceLocator.h"
#include "core/audio/TapButton.h"
#include "core/time/CountDown.h"
#include "economy/rewards/display/Popup_Reward.h"
#include "engine/Persian.h"
#include "engine/Time.h"
#include "home/menu/MenuPort.h"
#include "server/save/SaveAndLoadData.h"
#include "social/leaderboards/page/Popup_LeaderBoardInfo.h"
#include "social/profile/PlayerCard.h"

namespace nelka {
namespace {

constexpr double secondsUntilOffline = 10;
constexpr double scrollSeconds = 0.5;

}  // namespace

LeaderBoardTab::LeaderBoardTab(MenuPort& menu) : leaderboards(ServiceLocator::Find<LeaderBoardManager>()) {
    // Registered before the level check, so owed rewards are offered even while the page is
    // locked.
    menu.TakeTurn(*this, [this] { CheckForReward(); });
    BindButtons();
    // Index 24 is level 25 and stays locked; index 25 opens the page. A locked page never listens
    // for the show and hide events.
    if (SaveAndLoadData::LevelIndex() + 1 < LeaderBoardManager::unlockAtLevel) {
        SetView("locked");
        return;
    }
    EventBroker::OnShowCurrentLeaderBoard.Add(*this, [this] { ShowLeaderBoard(); });
    EventBroker::OnHideCurrentLeaderBoard.Add(*this, [this] { HideLeaderboard(); });
}

void LeaderBoardTab::CheckForReward() {
    for (const auto& owed : leaderboards.GetRewardData()) {
        // Copies the entry, because the map it comes from is gone by the time the player claims.
        const auto claim = [owed] { ServiceLocator::Find<LeaderBoardManager>().ClaimRewards(owed.first, owed.second); };
        OpenOverlay<Popup_Reward>().Setup(LeaderboardData::Get().PrizeOf(owed.first, owed.second),
                                          Extention::ToFixFarsi(RankRewardTitle(owed.first)), "Others", claim);
    }
}

void LeaderBoardTab::BindButtons() {
    for (const LeaderboardType tab : EnumValues<LeaderboardType>()) {
        Child<TapButton>(EnumName(tab).toLower() + "TabButton").OnClick(*this, [this, tab] {
            if (tab != currentTab) ChangeTabState(tab);
        });
    }
    Child<TapButton>("topButtom").OnClick(*this, [this] { ScrollTo(0); });
    Child<TapButton>("bottomButtom").OnClick(*this, [this] { ScrollTo(scrollRect.MaxOffset()); });
    Child<TapButton>("retryButton").OnClick(*this, [this] {
        // Empties the lists first, so the new wait starts from "loading" with its time at zero.
        leaderboards.Reconnect();
        fill = WaitForLoadingSlots();
    });
    Child<Button>("infoButton").OnClick(*this, [] { OpenOverlayOnTop<Popup_LeaderBoardInfo>().Setup(); });
}

void LeaderBoardTab::ShowLeaderBoard() {
    // The read and the scroll view's registration happen only at the first opening. Later openings
    // reuse the lists but still return to the weekly tab.
    if (!std::exchange(tabOppened, true)) {
        leaderboards.RefreshLeaderboardData();
        MenuPort::Find()->AddScrollView(scrollRect);
    }
    ChangeTabState(LeaderboardType::Weekly);
}

void LeaderBoardTab::HideLeaderboard() {
    fill.Stop();
    timerCoroutine.Stop();
    SetView("");
}

void LeaderBoardTab::ChangeTabState(LeaderboardType tab) {
    // Set before the fill starts, which reads it to choose the list.
    currentTab = tab;
    node.Set("currentTab", int(tab));
    scroll.Stop();
    // The countdown stops before its text is cleared, or it could write the old board's time
    // again.
    timerCoroutine.Stop();
    remainingTimeText.SetText({});
    fill = WaitForLoadingSlots();
}

Task LeaderBoardTab::WaitForLoadingSlots() {
    for (double waited = 0; !leaderboards.TryGetLeaderboardData(currentTab); waited += Time::DeltaTime()) {
        if (LeaderBoardManager::IsSwitchedOff()) {
            SetView("switchedOff");
            co_return;
        }
        // After ten seconds the view turns to "offline", but the loop goes on, so a list that
        // arrives late is still shown.
        SetView(waited > secondsUntilOffline ? "offline" : "loading");
        co_await NextFrame();
    }
    // Nothing below suspends the coroutine, so the list cannot be reset by a refresh while this
    // reference is in use.
    const LeaderboardRecordList& list = *leaderboards.TryGetLeaderboardData(currentTab);
    SetView("board");
    ShowRecords(list);
    StartTimer(list);
}

void LeaderBoardTab::ShowRecords(const LeaderboardRecordList& list) {
    // `Setup` shows a leader again, so a board with only two leaders leaves the third step empty.
    for (LeaderBoardTop3* const leader : top3List) leader->SetActive(false);
    std::vector<LeaderboardRecord> rows;
    for (const LeaderboardRecord& record : list.records) {
        // Rank 2 goes to step 1 of the list. Any rank outside the podium, even one below 1,
        // becomes a row.
        if (record.rank >= 1 && record.rank <= std::ssize(top3List)) {
            top3List[record.rank - 1]->Setup(record, currentTab);
        } else {
            rows.push_back(record);
        }
    }
    objectPool.Show(std::move(rows));
    node.Set("recordCount", int(list.records.size()));
    // A player without a record still gets a slot, carrying just their id.
    const LeaderboardRecord unranked{.ownerId = PlayerCard::Own().id};
    playerItselfSlot.Setup(list.ownerRecords.empty() ? unranked : list.ownerRecords.front());
}

void LeaderBoardTab::StartTimer(const LeaderboardRecordList& list) {
    // The all-time board has no end to count down to.
    if (currentTab == LeaderboardType::Global || list.records.empty()) return;
    const QDateTime end = list.records.front().expiryTime;
    if (!end.isValid()) return;
    timerCoroutine = CountDownTo(
        *this, remainingTimeText, end, [this] { remainingTimeText.SetText({}); }, ShortCountdownText);
}

void LeaderBoardTab::ScrollTo(double offset) {
    // Stops the running scroll first, so that two do not pull at `contentY` together.
    scroll.Stop();
    scroll = PropertyTo(scrollRect, "contentY", offset, scrollSeconds);
}

}  // namespace nelka
