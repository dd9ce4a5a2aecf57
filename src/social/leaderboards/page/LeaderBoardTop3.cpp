/*
 * Adds a prize chest to a podium place: `Setup` notes the board, and a tap looks up the prize for
 * that board and place.
 */
#include "social/leaderboards/page/LeaderBoardTop3.h"

#include "core/audio/TapButton.h"
#include "core/overlay/TipCloser.h"
#include "social/ReportAtLevel.h"
#include "social/leaderboards/LeaderboardData.h"

namespace nelka {

LeaderBoardTop3::LeaderBoardTop3() {
    Attach<TipCloser>(rewardInfoBox);
    Child<TapButton>("prizeChest").OnClick(*this, &LeaderBoardTop3::ShowPrize);
}

void LeaderBoardTop3::Setup(const LeaderboardRecord& record, LeaderboardType leaderboardType) {
    PlayerSlot::Setup(record);
    currentLeaderboardType = leaderboardType;
    // The same object serves every tab, so a box left open would show the previous board's prize.
    rewardInfoBox.SetActive(false);
    node.Set("hasPrize", leaderboardType != LeaderboardType::Global);
    SetActive(true);
}

void LeaderBoardTop3::ShowPrize() {
    rewardRows.Show(LeaderboardData::Get().PrizeOf(currentLeaderboardType, place));
    rewardInfoBox.SetActive(true);
    ReportAtLevel("Leaderboard", "Rewardshow Hit", EnumName(currentLeaderboardType), QString::number(place));
}

}  // namespace nelka
