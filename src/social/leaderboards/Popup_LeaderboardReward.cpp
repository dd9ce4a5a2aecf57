/*
 * Shows one rank reward and pays its coins in two steps. `Setup` must come first, since the texts,
 * reports and claim all read the reward it stores. A claim strikes the reward off, parks the coins
 * in `rewardedCoinLeaderboard`, and lets the menu's coin animation call `CreditCoins` to move them
 * to the wallet.
 */
#include "social/leaderboards/Popup_LeaderboardReward.h"

#include "core/ServiceLocator.h"
#include "core/StatManager.h"
#include "core/audio/TapButton.h"
#include "core/startup/GameInitializer.h"
#include "economy/wallet/CurrencyManager.h"
#include "home/menu/MenuPort.h"
#include "social/ReportAtLevel.h"
#include "social/leaderboards/LeaderBoardManager.h"
#include "social/profile/PlayerCard.h"
#include "social/profile/ProfileManager.h"

namespace nelka {
namespace {

int CoinsOf(LeaderboardRewardType reward, int times) {
    // Relies on the rule in `LeaderboardData::Check` that a prize begins with its coins.
    return LeaderboardData::Get().PrizeOf(reward, times).at(0).amount;
}

// A free function that takes the amount from `GameInitializer`, so it needs nothing from the
// popup, which closes as soon as the animation is requested.
void CreditCoins() {
    const int coins = GameInitializer::Instance().rewardedCoinLeaderboard.Take();
    ServiceLocator::Find<CurrencyManager>().UpdateCurrency(CurrencyType::COIN, coins, "Leaderboard");
}

}  // namespace

Popup_LeaderboardReward::Popup_LeaderboardReward() {
    Child<TapButton>("claimButton").OnClick(*this, &Popup_LeaderboardReward::ClaimReward);
    // Closing claims nothing, so the reward stays owed.
    Child<TapButton>("closeButton").OnClick(*this, [this] { Close(); });
}

void Popup_LeaderboardReward::Setup(LeaderboardRewardType rewardType, int winCounts) {
    this->rewardType = rewardType;
    this->winCounts = winCounts;
    const PlayerCard player = PlayerCard::Own();
    Child<Label>("headerText").SetText(RankRewardTitle(rewardType));
    Child<RtlLabel>("infoText").SetText(QString("تبریک شما برنده %1 سکه شدید!").arg(CoinsOf(rewardType, 1)));
    Child<RtlLabel>("profileName").SetText(player.name);
    ShowAvatar(Child<Node>("avatar"), player);
    Child<Label>("rank").SetNumber(RankOf(rewardType));
    ReportAtLevel("Leaderboard", "Winner " + EnumName(BoardOf(rewardType)), RankText());
}

void Popup_LeaderboardReward::ClaimReward() {
    ServiceLocator::Find<LeaderBoardManager>().ClaimRewards(rewardType, winCounts);
    StatManager& stats = ServiceLocator::Find<StatManager>();
    // Counted before the report, so that the number sent includes this claim.
    stats.AddStat(OverallStats::LeaderbaordClaim, 1);
    ReportAtLevel("Leaderboard", "Claim " + EnumName(BoardOf(rewardType)), RankText(),
                  QString("Calim Number %1").arg(stats.LoadStat(OverallStats::LeaderbaordClaim)));

    const int coins = CoinsOf(rewardType, winCounts);
    // Must precede the animation, whose callback takes the coins from here. With no menu, they
    // stay parked.
    GameInitializer::Instance().rewardedCoinLeaderboard.Add(coins);
    if (MenuPort* const menu = MenuPort::Find()) menu->DisplayCoinAnimation(0.5, 0.2, 5, coins, CreditCoins);
    Close();
}

QString Popup_LeaderboardReward::RankText() const {
    return QString("Rank %1").arg(RankOf(rewardType));
}

}  // namespace nelka
