#pragma once

#include <array>

#include "core/IService.h"
#include "core/time/Backoff.h"
#include "server/ScoreQueue.h"
#include "server/storage/UnclaimedRewards.h"
#include "social/leaderboards/LeaderboardData.h"

namespace nelka {

/// The weekly, monthly and all-time rankings by golden tiles: reads them, sends the player's points, and fetches the
/// prizes of periods that have ended.
class LeaderBoardManager : public IService {
public:
    /// The level number from which the page opens. Points count from the levels after this index.
    static constexpr int unlockAtLevel = 26;
    /// One batch of points counts no more; the rest of its sum is dropped.
    static constexpr int maxScorePerSend = 500;
    static constexpr double retryGrowth = 2.5;

    explicit LeaderBoardManager(NakamaManager& server);

    /// Nothing is read or sent until this run's remote switches have arrived, nor if they say no.
    static bool IsSwitchKnown();
    static bool IsSwitchedOff();

    /// Nothing while a read is under way.
    const std::optional<LeaderboardRecordList>& TryGetLeaderboardData(LeaderboardType type) const {
        return boards[size_t(type)].list;
    }
    void RefreshLeaderboardData();
    /// For a player who will not wait for the next retry. It also logs in, which nothing repeats by itself.
    void Reconnect();

    /// Counts on all three boards.
    void AddScore(int scoreAmount, double delay);
    /// The all-time points that the server has not confirmed yet: waiting, or in a batch that has had no answer.
    int UnconfirmedScore() const { return score.Unconfirmed() + patchScore.Unconfirmed(); }

    /// How many times each rank reward is owed.
    std::map<LeaderboardRewardType, int> GetRewardData() const;
    /// Strikes them off; the caller grants the prize.
    void ClaimRewards(LeaderboardRewardType rewardKey, int times);

    /// Whether the menu's pager stands on the leaderboard page.
    static void SavePositionInLeaderBoard(bool isInLeaderBoard);
    static bool LoadPositionInLeaderBoard();

private:
    struct Board {
        std::optional<LeaderboardRecordList> list;
        Backoff retry{retryGrowth};
        SoleTask read;
    };

    static std::optional<bool> Gate();
    void SendScore(int total, const QString& token, Reply<> reply);
    void SendPatchScore(int total, const QString& token, Reply<> reply);
    Reply<> Logged(int total, Reply<> reply) const;
    Task GetLeaderboard(LeaderboardType type);
    static void RegisterNotifications(const LeaderboardRecordList& list, LeaderboardType type);
    Task CheckForRewards();
    void Patch();

    NakamaManager& server;
    std::array<Board, 3> boards;
    UnclaimedRewards rewardData;
    ScoreQueue score;
    ScoreQueue patchScore;
};

}  // namespace nelka
