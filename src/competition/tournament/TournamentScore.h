#pragma once

#include <optional>

#include "core/time/Backoff.h"
#include "engine/Task.h"
#include "server/records/Rankings.h"

namespace nelka {

class NakamaManager;
class TournamentRecord;

/// Sends the player's tournament score, and reads the ranking that comes of it.
class TournamentScore : public Owner {
public:
    TournamentScore(NakamaManager& server, TournamentRecord& record) : server(server), record(record) {}

    /// Sends it after `delay` seconds, with whatever else is unsent, and tries again until the server has it.
    void AddScore(int scoreAmount, double delay);
    /// Sends it now, and once.
    void AddScore(int scoreAmount, std::function<void()> onSuccess, std::function<void()> onFailure);

    /// Nothing while a read is under way.
    const std::optional<LeaderboardRecordList>& TryGetLeaderboardData() const { return leaderboardData; }
    void RefreshLeaderboardData();

private:
    Task SendUnsent(double delay);
    void GetLeaderboard();

    NakamaManager& server;
    TournamentRecord& record;
    SoleTask delayedSend;
    std::optional<LeaderboardRecordList> leaderboardData;
    Backoff leaderboardRetry{2.5};
};

}  // namespace nelka
