#pragma once

#include "engine/Widgets.h"
#include "social/leaderboards/LeaderBoardManager.h"
#include "social/leaderboards/page/LeaderBoardTop3.h"
#include "social/rankings/LeaderBoardObjectPool.h"

namespace nelka {

class MenuPort;

/// The menu's leaderboard page: a podium, the list below it and the player's own place, for one board at a time.
/// It also hands out the rank rewards that are owed.
class LeaderBoardTab : public Behaviour {
public:
    explicit LeaderBoardTab(MenuPort& menu);

private:
    void CheckForReward();
    void BindButtons();
    void ShowLeaderBoard();
    void HideLeaderboard();
    void ChangeTabState(LeaderboardType tab);
    Task WaitForLoadingSlots();
    void ShowRecords(const LeaderboardRecordList& list);
    void StartTimer(const LeaderboardRecordList& list);
    void ScrollTo(double offset);
    void SetView(const char* view) { node.Set("view", view); }

    LeaderBoardManager& leaderboards;
    const ScrollList scrollRect = Child<ScrollList>("scrollRect");
    LeaderBoardObjectPool& objectPool = Child<LeaderBoardObjectPool>(
        "scrollRect", [](const Node& parent) -> RankingRow& { return Instantiate<PlayerSlot>(parent); });
    const std::vector<LeaderBoardTop3*> top3List = Children<LeaderBoardTop3>("top3List");
    PlayerSlot& playerItselfSlot = Child<PlayerSlot>("playerItselfSlot");
    const Label remainingTimeText = Child<Label>("remainingTimeText");

    LeaderboardType currentTab = LeaderboardType::Weekly;
    bool tabOppened = false;
    SoleTask fill;
    SoleTask timerCoroutine;
    Tween scroll;
};

}  // namespace nelka
