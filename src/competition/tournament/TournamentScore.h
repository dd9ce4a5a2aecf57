#pragma once

#include <optional>

#include "core/time/Backoff.h"
#include "engine/Task.h"
#include "server/ScoreQueue.h"
#include "server/records/Rankings.h"

namespace nelka {

class NakamaManager;
class TournamentRecord;

/// Sends the player's tournament score, and reads the ranking that comes of it.
class TournamentScore : public Owner {
public:
    TournamentScore(NakamaManager& server, TournamentRecord& record);

    /// Sends it after `delay` seconds, with whatever else is unsent, and tries again until the server has it. A send
    /// whose answer is lost is not counted twice.
    void AddScore(int scoreAmount, double delay);
    /// Sends a claim's score now. After a claim that got no answer, the points that the server took all the same are
    /// not sent again. One claim at a time.
    void AddScore(int scoreAmount, std::function<void()> onSuccess, std::function<void()> onFailure);

    /// Nothing while a read is under way.
    const std::optional<LeaderboardRecordList>& TryGetLeaderboardData() const { return leaderboardData; }
    void RefreshLeaderboardData();

private:
    void SendBatch(int total, const QString& token, Reply<> reply);
    void SendClaim(int scoreAmount, qint64 arrived, std::function<void()> onSuccess, std::function<void()> onFailure);
    void Send(int scoreAmount, std::function<void()> onSuccess, std::function<void(const RequestFailure&)> onFailure,
              const QString& batchToken = {});
    void GetLeaderboard();

    NakamaManager& server;
    TournamentRecord& record;
    std::optional<LeaderboardRecordList> leaderboardData;
    Backoff leaderboardRetry{2.5};
    ScoreQueue delayed;
};

}  // namespace nelka
