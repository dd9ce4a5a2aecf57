#include "competition/tournament/TournamentScore.h"

#include "competition/tournament/TournamentRecord.h"
#include "core/Call.h"
#include "engine/Log.h"
#include "platform/store/DeviceStore.h"
#include "server/NakamaManager.h"

namespace nelka {
namespace {

const QString unsentScoreKey = "UNREGISTERED-CASH-REWARD-TOURNAMENT-SCORE";
constexpr double resendGrowth = 2.5;

}  // namespace

void TournamentScore::AddScore(int scoreAmount, double delay) {
    if (scoreAmount == 0) return;
    DeviceStore::Save(unsentScoreKey, DeviceStore::Load(unsentScoreKey, 0) + scoreAmount);
    record.SetFresh(false);
    delayedSend = SendUnsent(delay);
}

Task TournamentScore::SendUnsent(double delay) {
    co_await Seconds(delay);
    const int amount = DeviceStore::Load(unsentScoreKey, 0);
    DeviceStore::Save(unsentScoreKey, 0);
    AddScore(amount, {}, [this, amount, delay] { AddScore(amount, delay * resendGrowth); });
}

void TournamentScore::AddScore(int scoreAmount, std::function<void()> onSuccess, std::function<void()> onFailure) {
    if (scoreAmount == 0) {
        record.SetFresh(true);
        return Call(onSuccess);
    }
    const auto sent = [this, scoreAmount, onSuccess] {
        record.SetFresh(true);
        Log::Info(QString("CR Tournament Score Updated:%1").arg(scoreAmount));
        Call(onSuccess);
        RefreshLeaderboardData();
    };
    const auto failed = [onFailure] {
        Log::Info("-----------------score update failed");
        Call(onFailure);
    };
    server.UpdateTournamentScore(scoreAmount, {*this, sent, failed});
}

void TournamentScore::RefreshLeaderboardData() {
    leaderboardData.reset();
    leaderboardRetry.Reset();
    GetLeaderboard();
}

void TournamentScore::GetLeaderboard() {
    server.GetTournamentLeaderboard({*this, [this](const LeaderboardRecordList& list) { leaderboardData = list; },
                                     [this] { leaderboardRetry.Schedule([this] { GetLeaderboard(); }); }});
}

}  // namespace nelka
