/*
 * Checks the tournament's rules on plain values, and then a running manager against a server that
 * can fail or answer late. The fixture makes the manager and collects its quest toasts; Restart
 * stands for killing the game and starting it again. The tests change the record, the score or the
 * rewards, let the loop run so that requests go out and come back, and compare what the server was
 * sent with what the game now holds.
 */
#include "competition/tournament/TournamentManager.h"
#include "core/StatManager.h"
#include "economy/purchase/PurchaseManager.h"
#include "economy/wallet/CurrencyManager.h"
#include "engine/Art.h"
#include "engine/Persian.h"
#include "engine/Time.h"
#include "platform/store/DeviceStore.h"
#include "server/NakamaManager.h"
#include "server/save/SaveAndLoadData.h"
#include "support/EconomyTest.h"

namespace nelka {
namespace {

using Type = TournamentQuestType;
using Rank = CRTournamentRewardType;

const QString cacheKey = "CACHED_PLAYER_TOURNAMENT_DATA";
const QString sendScore = "update_cash_reward_tournament_score";
const QString writeRecord = "update_player_tournament_data";

class Tournament : public EconomyTest {
protected:
    Tournament() { Start(); }

    void Start() {
        ServiceLocator::Create<TournamentManager>(Find<NakamaManager>());
        Manager().questAdvanced.Add(listener, [this](const QuestAdvance& step) {
            toasts.push_back({step.before, step.after});
        });
        loop.Run(1);
    }
    void Restart() {
        loop.Run(0.05);
        KillAndStart();
        Start();
    }
    static TournamentManager& Manager() { return Find<TournamentManager>(); }
    static ProgressionQuestManager& Cycle() { return Manager().progressionManager; }
    static PlayerTournamentData Record() { return Manager().record.Latest().value(); }

    void Change(const std::vector<QuestProgressionData>& quests) {
        PlayerTournamentData data = Record();
        data.ProgressionData = quests;
        Manager().record.UpdatePlayerTournamentData(data);
    }
    // Half a second lets the write and its answer pass; Change alone leaves them under way.
    void Hold(const std::vector<QuestProgressionData>& quests) {
        Change(quests);
        loop.Run(0.5);
    }
    void Open(int daysAfterStart) {
        // A minute past the start of the day keeps the moment clear of the border between two
        // days.
        Cycle().InitializeQuests(Record().Start().addDays(daysAfterStart).addSecs(60));
        loop.Run(0.5);
    }
    void FinishAndClaim(int row) {
        const ActiveQuest quest = Cycle().Quests().at(row);
        // Adding the whole target finishes the quest whatever its progress was.
        Find<StatManager>().AddStat(quest.Statistic(), quest.Target());
        ASSERT_TRUE(Cycle().CompleteQuest(quest.entry.QuestNumber, {}));
        loop.Run(0.5);
    }

    /// The amounts of the score sends since the last look.
    std::vector<int> SentScores() {
        std::vector<int> scores;
        for (const Json& request : TakeRequests(sendScore)) scores.push_back(request.at("score").get<int>());
        return scores;
    }
    qint64 OwnScore() { return Manager().score.TryGetLeaderboardData().value().ownerRecords.at(0).score; }

    std::vector<std::pair<int, int>> toasts;
};

TEST(TournamentRules, StagesFollowTheDays) {
    const PlayerTournamentData record{.TournamentStartDate = 1'767'990'600};
    // The days sit on both sides of each border: stage 2 begins with day 5, stage 3 runs from day
    // 10 through day 15, and day 16 is back at stage 1.
    for (const auto& [day, stage] : std::map<int, int>{{0, 1}, {4, 1}, {5, 2}, {9, 2}, {10, 3}, {15, 3}, {16, 1}}) {
        EXPECT_EQ(record.StageAt(record.Start().addSecs(day * 86'400)), stage) << day;
    }
}

TEST(TournamentRules, PoolsFollowTheKeys) {
    const QuestData data{.keyRequirement = {10, 8, 10, 9}};
    // Pool 2 starts before the first requirement of 10 is met: with 5 as the second argument, 5
    // keys are enough. The other borders lie between 23 and 24 and between 30 and 31.
    for (const auto& [keys, pool] : std::map<int, int>{{4, 1}, {5, 2}, {14, 2}, {23, 2}, {24, 3}, {30, 3}, {31, 4}}) {
        EXPECT_EQ(data.SetQuestPool(keys, 5), pool) << keys;
    }
}

TEST(TournamentRules, SlotsSplitIntoKeysScoreAndItems) {
    using enum TournamnetRewardType;
    const ExtractedRewards split = extractRewards({{Key, 1}, {Score, 40}, {Undo, 2}, {LimitedMagnet, 30}});
    EXPECT_EQ(split.keyAmount, 1);
    EXPECT_EQ(split.scoreAmount, 40);
    EXPECT_EQ(split.items, (RewardList{{BundleRewardType::Undo, 2}, {BundleRewardType::LTMagnet, 30}}));
    // A limited item is worded as a time, 120 minutes being two hours, and a plain one as a number
    // after the x.
    EXPECT_EQ(WithoutDirectionMarks(RewardSlot{LimitedMagnet, 120}.GetRewardText("x")), "ساعت ۲");
    EXPECT_EQ(WithoutDirectionMarks(RewardSlot{Magnet, 120}.GetRewardText("x")), "x۱۲۰");
}

TEST(TournamentRules, EveryQuestHasItsPicture) {
    for (const TournamentQuest& quest : QuestData::Get().quests) {
        EXPECT_TRUE(quest.questIcon.isEmpty() || Art::Exists(quest.questIcon)) << qPrintable(quest.questIcon);
    }
}

TEST(TournamentRules, OnlyMobileNumbersPass) {
    for (const char* good : {"09123456789", "+989123456789", "00989123456789", "989123456789", "9123456789"}) {
        // A good number comes back as it was typed, prefix included; only the Persian digits and
        // the blank below are changed.
        EXPECT_EQ(TournamentPrizes::ReadPhoneNumber(good), QString(good));
    }
    EXPECT_EQ(TournamentPrizes::ReadPhoneNumber("۰۹۱۲۳۴۵۶۷۸۹ "), QString("09123456789"));
    for (const char* bad : {"", "0912345678", "08123456789", "091234567890"}) {
        EXPECT_FALSE(TournamentPrizes::ReadPhoneNumber(bad)) << bad;
    }
}

TEST_F(Tournament, AnUnconfirmedChangeIsWrittenAtTheNextStartAndCleansed) {
    server.Steer().Fail(writeRecord);
    Hold({{3}, {999}, {10, 40}});
    EXPECT_FALSE(Manager().IsAvailable());

    server.Steer().Heal();
    server.Steer().TakeCalls();
    Restart();
    // The calls before the restart were taken away above, so this shows that the new start uses
    // the copy on the device instead of asking for the server's older record.
    EXPECT_TRUE(TakeRequests("get_player_tournament_data").empty());
    // Quest 999 and the entry {10, 40} have been cleansed away.
    EXPECT_EQ(Manager().record.TryGetPlayerTournamentData().value().ProgressionData,
              (std::vector<QuestProgressionData>{{3}}));
    EXPECT_FALSE(DeviceStore::KeyExists(cacheKey));

    DeviceStore::Save(cacheKey, QString("{broken"));
    Restart();
    EXPECT_TRUE(Manager().IsAvailable());
}

TEST_F(Tournament, ALateAnswerDoesNotDropTheChangeMadeMeanwhile) {
    server.Steer().Delay(writeRecord, std::chrono::seconds(1));
    Change({{1}});
    loop.Run(0.2);
    // The first write is still waiting for its answer, due at 1 second, when the second fails at
    // 0.2. The answer then arrives for quest 1 and must leave quest 2 in place.
    server.Steer().Fail(writeRecord);
    Change({{2}});
    loop.Run(1);
    EXPECT_EQ(Record().ProgressionData.at(0).QuestNumber, 2);

    server.Steer().Heal();
    loop.Run(4);
    EXPECT_EQ(Manager().record.TryGetPlayerTournamentData().value().ProgressionData.at(0).QuestNumber, 2);
}

TEST_F(Tournament, DelayedScoresMergeAndOutlastAFailure) {
    server.Steer().Fail(sendScore);
    Manager().score.AddScore(5, 1);
    loop.Run(0.5);
    Manager().score.AddScore(5, 1);
    loop.Run(3.3);
    // Both fives leave as one send of 10. It fails and is repeated with the same 10, so the score
    // ends at 10 and not 20.
    EXPECT_EQ(SentScores(), std::vector{10});
    EXPECT_FALSE(Manager().IsAvailable());

    server.Steer().Heal();
    loop.Run(1);
    EXPECT_EQ(SentScores(), std::vector{10});
    EXPECT_EQ(OwnScore(), 10);
    EXPECT_TRUE(Manager().IsAvailable());

    // The server counts a send whose answer is too late; its repeat, grown by a later purchase, adds only the new part.
    server.Steer().Delay(sendScore, std::chrono::seconds(30));
    Manager().score.AddScore(7, 1);
    loop.Run(12);
    server.Steer().Heal();
    Manager().score.AddScore(2, 1);
    loop.Run(2);
    // The repeat is 7 + 2 = 9. Were it counted in full, the score would be 10 + 7 + 9 = 26 instead
    // of 19.
    EXPECT_EQ(SentScores(), (std::vector{7, 9}));
    EXPECT_EQ(OwnScore(), 10 + 7 + 2);
}

TEST_F(Tournament, AClaimWhoseAnswerIsLostScoresOnce) {
    const auto claim = [this](int points) {
        bool paid = false;
        Manager().score.AddScore(
            points, [&paid] { paid = true; }, [] {});
        loop.Run(12);
        return paid;
    };
    ASSERT_TRUE(claim(7));
    server.Steer().Delay(sendScore, std::chrono::seconds(30));
    // The server counts these 50, but the game does not hear of it, so the claim is not paid and
    // has to be repeated after the restart.
    EXPECT_FALSE(claim(50));
    server.Steer().Heal();
    Restart();

    // A purchase and a smaller claim come between; then a repeat that never arrives, and one that does.
    Manager().score.AddScore(100, 1);
    loop.Run(2);
    EXPECT_TRUE(claim(20));
    server.Steer().Fail(sendScore);
    EXPECT_FALSE(claim(50));
    server.Steer().Heal();
    // This repeat pays the player but adds no points: the 50 are in the sum below once, which
    // makes 180.
    EXPECT_TRUE(claim(50));
    EXPECT_TRUE(claim(3));
    EXPECT_EQ(Manager().score.TryGetLeaderboardData().value().ownerRecords.at(0).score, 7 + 50 + 100 + 20 + 3);
}

TEST_F(Tournament, APurchaseScoresAndThenCounts) {
    Hold({{8}});
    Find<PurchaseManager>().Purchase({{.productId = "coins", .price = 24'500}, "Panel_Shop"}, [](auto&&...) {});
    loop.Run(4);
    // A price of 24'500 scores 24; the part of a thousand is dropped.
    EXPECT_EQ(SentScores(), std::vector{24});
    EXPECT_EQ(Cycle().Quests().at(0).Progress(), 1);
}

TEST_F(Tournament, AWinCountsEachStatisticOnceAndOnlyWithAFreshRecord) {
    Hold({{10, 2}, {12, 2}, {3}});
    Manager().AddToQuestStreak(XTiles::Pear, 9);
    Manager().AddToQuestStreak(Type::UseUndo, 1);
    Manager().WinStatStreakForTournament();
    // Nine pears bring two toasts, one for each quest they move, yet the statistic rises by 9 and
    // not by 18.
    EXPECT_EQ(Find<StatManager>().LoadStat(XTiles::Pear), 9);
    EXPECT_EQ(Find<StatManager>().LoadStat(Type::UseUndo), 0);
    EXPECT_EQ(toasts, (decltype(toasts){{0, 6}, {0, 9}}));

    Manager().AddToQuestStreak(XTiles::Pear, 3);
    Manager().record.SetFresh(false);
    Manager().WinStatStreakForTournament();
    Manager().record.SetFresh(true);
    // The win without a fresh record dropped the three pears instead of keeping them for this one,
    // so the statistic stays at 9.
    Manager().WinStatStreakForTournament();
    EXPECT_EQ(Find<StatManager>().LoadStat(XTiles::Pear), 9);
}

TEST_F(Tournament, CoinsCountAtOnceAndPastTheTargetWithoutAToast) {
    const auto earn = [](int coins) { Find<CurrencyManager>().UpdateCurrency(CurrencyType::COIN, coins, "Others"); };
    earn(500);
    Hold({{2}});
    for (const int coins : {40, 30, 5}) earn(coins);
    EXPECT_EQ(Cycle().Quests().at(0).Progress(), 75);
    // The 500 came before the quest and do not count. After 40 the next 30 make 70, which the
    // toast cuts to 50; the last 5 bring the progress to 75 and show nothing.
    EXPECT_EQ(toasts, (decltype(toasts){{0, 40}, {40, 50}}));
}

TEST_F(Tournament, AWholeCycleTakesThirtySevenQuestsAndEndsWithTheLastChest) {
    DeviceStore::Save(SaveAndLoadData::levelProgressID, 28);
    Open(0);
    for (int keys = 0; keys < 37; ++keys) {
        std::set<int> numbers;
        for (const ActiveQuest& quest : Cycle().Quests()) numbers.insert(quest.entry.QuestNumber);
        // Each claim gives one key and 37 are the whole cycle, so the list shrinks at the end:
        // with 34 keys three quests are left.
        ASSERT_EQ(int(numbers.size()), std::min(5, 37 - keys));
        EXPECT_FALSE(numbers.contains(14)) << "not open yet at this level";
        EXPECT_TRUE(!numbers.contains(8) || Cycle().Quests().front().Is(Type::Purchase));
        EXPECT_EQ(Cycle().IsClaimable(1), keys >= 10);
        FinishAndClaim(keys % int(numbers.size()));
    }
    Open(6);
    EXPECT_TRUE(Cycle().Quests().empty()) << "all keys are kept past a new day and stage";

    for (const int chest : {4, 2, 1, 3}) {
        // The chests open in this mixed order too, and the keys stay at 37 until the last one is
        // claimed.
        EXPECT_EQ(Cycle().Keys(), 37);
        EXPECT_TRUE(Cycle().ClaimChest(chest, {}));
        EXPECT_FALSE(Cycle().ClaimChest(chest, {})) << "in flight";
        loop.Run(0.5);
        EXPECT_FALSE(Cycle().ClaimChest(chest, {})) << "claimed";
    }
    Open(6);
    EXPECT_EQ(Cycle().Keys(), 0);
    EXPECT_EQ(Cycle().Quests().size(), 5u);
    EXPECT_FALSE(Cycle().IsClaimed(4));
}

TEST_F(Tournament, WithNothingElseFreeTheSameQuestReturnsUndone) {
    std::vector<QuestProgressionData> wholePool;
    for (const int number : QuestData::Get().GetPoolData(1)) wholePool.push_back({number});
    // The whole of pool 1 is held, so the finished quest can only be replaced by itself. It
    // returns without progress while its key stays, and so it cannot be completed again at once.
    Hold(wholePool);
    FinishAndClaim(0);
    EXPECT_EQ(Record().ProgressionData, wholePool);
    EXPECT_EQ(Cycle().Keys(), 1);
    EXPECT_FALSE(Cycle().CompleteQuest(wholePool[0].QuestNumber, {}));
}

TEST_F(Tournament, RankRewardsArriveOnceWhateverBecomesOfTheEmptying) {
    const QString emptying = "write:unclaimed_rewards/cash_reward_tournament";
    const auto leave = [this](const char* rewards) {
        server.PutObject("unclaimed_rewards", "cash_reward_tournament", rewards, Find<NakamaManager>().UserID());
    };
    const auto coinsFor = [](Rank rank) { return Manager().prizes.GetRewardData().at(rank).front().amount; };

    leave(R"({"cash_reward_tournament_reward_rank2": 1, "cash_reward_tournament_reward_rank7": 2, "other": 3})");
    // While the emptying fails the rewards are held back; handing them out now would hand them out
    // again at the next start.
    server.Steer().Fail(emptying);
    Restart();
    EXPECT_TRUE(Manager().prizes.GetRewardData().empty());

    // The server empties its object, and the game dies before it hears so.
    server.Steer().Heal();
    // Restart runs the loop for about a second and this answer takes five, so the next restart
    // kills the game while it waits.
    server.Steer().Delay(emptying, std::chrono::seconds(5));
    Restart();
    server.Steer().Heal();
    Restart();
    Restart();
    EXPECT_EQ(Manager().prizes.GetRewardData().size(), 2u);
    EXPECT_EQ(coinsFor(Rank::cash_reward_tournament_reward_rank2), 3000);
    // The count of 2 doubles the 750 coins of rank 7, and the extra start has added nothing.
    EXPECT_EQ(coinsFor(Rank::cash_reward_tournament_reward_rank7), 2 * 750);

    Manager().prizes.ClaimRewards(Rank::cash_reward_tournament_reward_rank7);
    leave(R"({"cash_reward_tournament_reward_rank2": 1})");
    Restart();
    EXPECT_EQ(Manager().prizes.GetRewardData().size(), 1u);
    // The new reward for rank 2 joins the one not claimed yet, 3000 + 3000 = 6000, while rank 7 is
    // gone since its claim.
    EXPECT_EQ(coinsFor(Rank::cash_reward_tournament_reward_rank2), 2 * 3000);
}

TEST_F(Tournament, ARegisteredNumberIsNotAskedForAgain) {
    server.PutObject("cash_reward_tournament", "phone_number", R"({"askPhoneNumber": true})",
                     Find<NakamaManager>().UserID());
    Restart();
    EXPECT_TRUE(Manager().prizes.GetPhoneNumberData().askPhoneNumber);

    Manager().prizes.RegisterPhoneNumber("09123456789", {}, {});
    // The registered number has to outlast a new start, which would otherwise ask for it again.
    Restart();
    EXPECT_EQ(Manager().prizes.GetPhoneNumberData().phoneNumber, "09123456789");
    EXPECT_FALSE(Manager().prizes.GetPhoneNumberData().askPhoneNumber);
}

}  // namespace
}  // namespace nelka
