/*
 * Books a win by running through the features one after another, with no waiting in between.
 * InNormalLevelWin gathers the results in one Winnings, which the chest steps fill in, the later
 * steps read and the win panel finally shows. Coins, gems and golden tiles go into
 * GameInitializer's counters instead of the wallet. The stored level index is advanced near the
 * end, because the steps before it still need the old one. A daily puzzle has a much shorter path
 * and leaves that index alone.
 */
#include "play/win/WinSettlement.h"

#include "competition/tournament/TournamentManager.h"
#include "core/ServiceLocator.h"
#include "core/StatManager.h"
#include "core/startup/GameInitializer.h"
#include "economy/double_reward/MultiplyingRewardManager.h"
#include "economy/golden_reserve/GoldenReserveManager.h"
#include "economy/rewards/RewardManager.h"
#include "events/challenge/ChallengeManager.h"
#include "events/chests/ChestManager.h"
#include "events/daily_puzzle/DailyPazzleManager.h"
#include "events/season_pass/TavoPassManager.h"
#include "events/win_streak/WinStreakManager.h"
#include "platform/store/DeviceStore.h"
#include "play/bubble/BubbleManager.h"
#include "play/catalogue/TileLibrary.h"
#include "play/flow/DailyPuzzleReport.h"
#include "play/flow/LevelLoss.h"
#include "play/flow/LevelReward.h"
#include "play/flow/LevelStats.h"
#include "play/segments/PlayerSegmentManager.h"
#include "server/save/SaveAndLoadData.h"
#include "services/analytics/BIManager.h"
#include "social/leaderboards/LeaderBoardManager.h"
#include "social/profile/ProfileManager.h"

namespace nelka::WinSettlement {
namespace {

// Coins and minutes of infinite energy are parked in counters. Any other reward is given at once
// through RewardManager, and is also noted in levelChestBundlesWon as a pack of its powerup.
void PayLevelChestReward(const BundleReward& reward) {
    GameInitializer& game = GameInitializer::Instance();
    if (reward.type == BundleRewardType::Coin) return game.rewardedCoinLevelChest.Add(reward.amount);
    if (reward.type == BundleRewardType::InfiniteEnergy) return game.pendingInfiniteMinutes.Add(reward.amount);
    ServiceLocator::Find<RewardManager>().AddRewards({reward}, "RewardLevelChest");
    game.levelChestBundlesWon.CreatePowerupPack(reward.amount, PowerupOf(reward.type));
}

// The order matters: progress is added first, so that this win can fill the chest, and the chest
// is closed only after its rewards have been copied and paid.
void FillLevelChest(Winnings& won) {
    ChestManager& chests = ServiceLocator::Find<ChestManager>();
    if (!chests.HasLevelChest()) return;
    chests.AddLevelChestProgress();
    // Read before the chest is opened or closed, so that the bar shows the chest this win counted
    // for. With progress 3 of 5 the panel fills it from 2/5 to 3/5.
    won.levelChest = ChestStep{chests.CurrrentLevelChestProgress(), chests.GetCurrentLevelChest().RequireLevels};
    const std::optional<LevelBundle> bundle = chests.OpenLevelChest();
    // A chest that isn't full gives no bundle. The step stays in the winnings with opened false,
    // so the panel moves the bar but reveals nothing.
    if (!bundle) return;
    won.levelChest->opened = true;
    won.levelChestRewards = bundle->bundleRewardList;
    std::ranges::for_each(won.levelChestRewards, PayLevelChestReward);
    chests.CloseLevelChest();
}

void FillJourneyChest(Winnings& won) {
    ChestManager& chests = ServiceLocator::Find<ChestManager>();
    if (chests.GetCurrentJourneyChest().UnlockAtLevel <= won.levelIndex) return;
    chests.AddJourneyChestProgress();
    won.journeyChest = ChestStep{chests.CurrrentJourneyChestProgress(), chests.GetCurrentJourneyChest().RequireLevels};
    if (!chests.OpenJourneyChest()) return;
    won.journeyChest->opened = true;
    // The new tiles and backgrounds are taken while the chest is open and go two ways: into the
    // winnings for the reveal, and into GameInitializer's lists, whose former contents they
    // replace.
    won.newTiles = TileLibrary::Instance().NewUnlockedTiles();
    won.newBackgrounds = TileLibrary::Instance().NewUnlockedBGs();
    GameInitializer::Instance().NewUnlockedTiles.assign(won.newTiles.begin(), won.newTiles.end());
    GameInitializer::Instance().NewUnlockedBackgrounds.assign(won.newBackgrounds.begin(), won.newBackgrounds.end());
    chests.CloseJournyChest();
}

void CountWinStreak() {
    if (!WinStreakManager::IsAvailable()) return;
    WinStreak().SettleWin();
    ServiceLocator::Find<PlayerSegmentManager>().AddHellfireStatV3();
}

void UpdateSegments() {
    PlayerSegmentManager& segments = ServiceLocator::Find<PlayerSegmentManager>();
    segments.EndSessionBless();
    segments.EndSessionBlessPro();
    segments.SetHellFireLevelCompletion();
}

// The report goes out between the two restarts: by then the count for the shop event has begun
// anew, while the one for boosters still stands as the level left it.
void RestartAttempts() {
    StatManager& stats = ServiceLocator::Find<StatManager>();
    stats.StartStreak(LevelAttempts::LevelTryAttemptsForShopEvent);
    LevelLoss::ReportOnLosePro(OnLosePro::Win);
    stats.StartStreak(LevelAttempts::LevelTryAttemptsForBooster);
}

/// A statistic of the profile and a quest: neither may keep the win from being booked in full.
void CountFirstTry(int levelIndex) {
    try {
        // A level whose index is stored as lost was not won at the first try, so it counts for
        // neither the profile nor the quest.
        if (DeviceStore::Load(SaveAndLoadData::levelLostID, 0) == levelIndex) return;
        ServiceLocator::Find<ProfileManager>().AddStat(ProfileStats::first_try_win, 1);
        ServiceLocator::Find<TournamentManager>().AddToQuestStreak(TournamentQuestType::FirstTry, 1);
    } catch (const std::exception& failure) {
        BIManager::GameAnalyticsError(QString("Managed:Account Manager") + failure.what());
    }
}

void CommitTournamentQuests() {
    TournamentManager& tournament = ServiceLocator::Find<TournamentManager>();
    tournament.AddToQuestStreak(TournamentQuestType::CompleteLevel, 1);
    tournament.WinStatStreakForTournament();
}

void ScoreOnLeaderboards(const Winnings& won) {
    if (won.levelIndex <= LeaderBoardManager::unlockAtLevel) return;
    // The board gets the multiplied tiles: 30 with a factor of 2 score 60, the same number that
    // ParkRewards books.
    ServiceLocator::Find<LeaderBoardManager>().AddScore(won.multiplier * won.goldenTiles, 1);
}

// The factor applies to golden tiles and coins but not to gems: 50 coins in a period with a factor
// of 2 are parked as 100. GoldenReserveManager is told the same multiplied coins. WinPanel
// multiplies in the same way for display, so a change here needs one there.
void ParkRewards(const Winnings& won) {
    GameInitializer& game = GameInitializer::Instance();
    game.earnedGoldenTiles.Add(won.multiplier * won.goldenTiles);
    game.rewardedCoinLevel.Add(won.multiplier * won.coins);
    game.rewardedDCurrency.Add(won.gems);
    ServiceLocator::Find<GoldenReserveManager>().AddCoin(won.multiplier * won.coins);
}

void Advance(int levelIndex, int difficultyTileCount) {
    // Past the last level nothing is reported and the index stays. A win of the last level itself
    // still moves it one further.
    if (levelIndex > GameInitializer::Instance().lastLevelIndex) return;
    BIManager& analytics = ServiceLocator::Find<BIManager>();
    // The event name carries the index counted from 0, with at least two digits: index 7 gives
    // win_match_07 and index 123 gives win_match_123. The two progression calls below count levels
    // from 1.
    analytics.TrackEvent(QString("win_match_%1").arg(levelIndex, 2, 10, QChar('0')));
    analytics.GameAnalyticsProgressionFinishLevel(true, levelIndex + 1, difficultyTileCount);
    analytics.FirebaseProgressionFinishLevel(true, levelIndex + 1);
    // Stores the index of the next level, from which the next win will start.
    DeviceStore::Save(SaveAndLoadData::levelProgressID, levelIndex + 1);
}

}  // namespace

Winnings InNormalLevelWin(int goldNumber, int difficultyTileCount) {
    const int levelIndex = SaveAndLoadData::LevelIndex();
    // The factor is read once and kept in the winnings, so scores, parked rewards and the panel
    // agree even if the period ends meanwhile. Coins and tiles are stored unmultiplied, and each
    // user applies the factor itself.
    Winnings won{.levelIndex = levelIndex,
                 .gems = GameInitializer::Instance().gameData.WinLevelRewardGem,
                 .multiplier = ServiceLocator::Find<MultiplyingRewardManager>().MultiplayerAmount(),
                 .coins = WinLevelRewardCoin(levelIndex),
                 .goldenTiles = goldNumber};

    ServiceLocator::Find<StatManager>().AddStat(gameWonStat, 1);
    FillLevelChest(won);
    FillJourneyChest(won);
    CountWinStreak();
    ServiceLocator::Find<BubbleManager>().AddBubbleStreak();
    UpdateSegments();
    // Must come before the winnings are returned, since the panel takes its trophy count from
    // here.
    won.trophies = ServiceLocator::Find<TavoPassManager>().SettleWin();
    ServiceLocator::Find<ChallengeManager>().UpdateStreak();
    RestartAttempts();
    CountFirstTry(levelIndex);
    ScoreOnLeaderboards(won);
    ParkRewards(won);
    // Every step above reads the stored index as that of the level won.
    Advance(levelIndex, difficultyTileCount);
    CommitTournamentQuests();
    return won;
}

// Uses no double-reward factor and touches no chest or streak. The amount returned is the one just
// parked, so the panel shows what was booked.
int InDailyPuzzleWin(const QDateTime& date) {
    GameInitializer& game = GameInitializer::Instance();
    ServiceLocator::Find<ProfileManager>().AddStat(ProfileStats::daily_puzzle_level_done, 1);
    ReportDailyPuzzle("Win", date);
    game.rewardedCoinLevelDailyPuzzle.Add(game.gameData.DailyPuzzleWinRewardCoin);
    DailyPazzleManager::SetWinStateForEachDay(date.date());
    return game.gameData.DailyPuzzleWinRewardCoin;
}

}  // namespace nelka::WinSettlement
