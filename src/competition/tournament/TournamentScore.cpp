#include "competition/tournament/TournamentScore.h"

#include "competition/tournament/TournamentRecord.h"
#include "core/Call.h"
#include "engine/Log.h"
#include "platform/store/DeviceStore.h"
#include "server/NakamaManager.h"

namespace nelka {
namespace {

/// The points of the delayed sends. Those of a batch that has had no answer go out again, grown by later ones.
const ScoreQueue::Keys delayedKeys{"UNREGISTERED-CASH-REWARD-TOURNAMENT-SCORE", "CASH-REWARD-TOURNAMENT-SCORE-BATCH",
                                   "TOURNAMENT-SCORE"};
/// Stored only while a claim is unanswered: the part of the player's total that is not that claim's. A send has no id
/// by which the server could tell a repeat, so the ranking has to show whether it arrived.
const QString settledScoreKey = "CASH-REWARD-TOURNAMENT-SETTLED-SCORE";

qint64 OwnScore(const LeaderboardRecordList& ranking) {
    return ranking.ownerRecords.empty() ? 0 : std::max<qint64>(ranking.ownerRecords.front().score, 0);
}

void Settle(int amount) {
    if (!DeviceStore::KeyExists(settledScoreKey)) return;
    DeviceStore::Save(settledScoreKey, DeviceStore::Load<qint64>(settledScoreKey, 0) + amount);
}

/// A failure handler for a caller who need not know why.
std::function<void(const RequestFailure&)> IgnoringWhy(std::function<void()> onFailure) {
    return [onFailure](const RequestFailure&) { Call(onFailure); };
}

}  // namespace

TournamentScore::TournamentScore(NakamaManager& server, TournamentRecord& record)
    : server(server), record(record), delayed(delayedKeys, std::bind_front(&TournamentScore::SendBatch, this)) {}

void TournamentScore::AddScore(int scoreAmount, double delay) {
    if (scoreAmount == 0) return;
    record.SetFresh(false);
    delayed.Add(scoreAmount, delay);
}

void TournamentScore::SendBatch(int total, const QString& token, Reply<> reply) {
    const auto sent = [total, reply] {
        Settle(total);
        reply.Succeed();
    };
    const auto failed = [this, reply](const RequestFailure& why) {
        record.SetFresh(false);
        reply.Fail(why);
    };
    Send(total, sent, failed, token);
}

void TournamentScore::AddScore(int scoreAmount, std::function<void()> onSuccess, std::function<void()> onFailure) {
    if (scoreAmount == 0) return Send(0, onSuccess, IgnoringWhy(onFailure));
    if (!DeviceStore::KeyExists(settledScoreKey)) {
        if (leaderboardData) DeviceStore::Save(settledScoreKey, OwnScore(*leaderboardData));
        return SendClaim(scoreAmount, 0, onSuccess, onFailure);
    }
    const auto sendRest = [=, this](const LeaderboardRecordList& ranking) {
        leaderboardData = ranking;
        // A new tournament starts the total over.
        const qint64 settled = std::clamp(DeviceStore::Load<qint64>(settledScoreKey, 0), {}, OwnScore(ranking));
        DeviceStore::Save(settledScoreKey, settled);
        SendClaim(scoreAmount, OwnScore(ranking) - settled, onSuccess, onFailure);
    };
    server.GetTournamentLeaderboard({*this, sendRest, [onFailure] { Call(onFailure); }});
}

/// What has `arrived` beyond this claim's score is left for the next one.
void TournamentScore::SendClaim(int scoreAmount, qint64 arrived, std::function<void()> onSuccess,
                                std::function<void()> onFailure) {
    const auto settle = [=] {
        arrived > scoreAmount ? Settle(scoreAmount) : DeviceStore::DeleteKey(settledScoreKey);
        Call(onSuccess);
    };
    Send(int(std::max<qint64>(scoreAmount - arrived, 0)), settle, IgnoringWhy(onFailure));
}

void TournamentScore::Send(int scoreAmount, std::function<void()> onSuccess,
                           std::function<void(const RequestFailure&)> onFailure, const QString& batchToken) {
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
    const auto failed = [onFailure](const RequestFailure& why) {
        Log::Info("-----------------score update failed: " + why.Describe());
        onFailure(why);
    };
    server.UpdateTournamentScore(scoreAmount, {*this, sent, failed}, batchToken);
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
