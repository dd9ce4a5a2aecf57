#include "competition/tournament/TournamentScore.h"

#include "competition/gifts/ClaimToken.h"
#include "competition/tournament/TournamentRecord.h"
#include "core/Call.h"
#include "engine/Log.h"
#include "platform/store/DeviceStore.h"
#include "server/NakamaManager.h"

namespace nelka {
namespace {

const QString unsentScoreKey = "UNREGISTERED-CASH-REWARD-TOURNAMENT-SCORE";
/// The unsent score that went out and has not been heard of since. It goes out again under the same token, with what
/// was added meanwhile, so the server can tell what it has already counted.
const QString batchKey = "CASH-REWARD-TOURNAMENT-SCORE-BATCH";
const QString batchClaim = "TOURNAMENT-SCORE";
/// Stored only while a claim is unanswered: the part of the player's total that is not that claim's. A send has no id
/// by which the server could tell a repeat, so the ranking has to show whether it arrived.
const QString settledScoreKey = "CASH-REWARD-TOURNAMENT-SETTLED-SCORE";
constexpr double resendGrowth = 2.5;

qint64 OwnScore(const LeaderboardRecordList& ranking) {
    return ranking.ownerRecords.empty() ? 0 : std::max<qint64>(ranking.ownerRecords.front().score, 0);
}

void Settle(int amount) {
    if (!DeviceStore::KeyExists(settledScoreKey)) return;
    DeviceStore::Save(settledScoreKey, DeviceStore::Load<qint64>(settledScoreKey, 0) + amount);
}

}  // namespace

void TournamentScore::AddScore(int scoreAmount, double delay) {
    if (scoreAmount == 0) return;
    DeviceStore::Save(unsentScoreKey, DeviceStore::Load(unsentScoreKey, 0) + scoreAmount);
    record.SetFresh(false);
    delayedSend = SendUnsent(delay);
}

Task TournamentScore::SendUnsent(double delay) {
    co_await Seconds(delay);
    const int amount = DeviceStore::Load(batchKey, 0) + DeviceStore::Load(unsentScoreKey, 0);
    DeviceStore::Save(batchKey, amount);
    DeviceStore::Save(unsentScoreKey, 0);
    const auto sent = [amount] {
        if (DeviceStore::Load(batchKey, 0) != amount) return;  // a larger batch is on its way
        DeviceStore::DeleteKey(batchKey);
        ClaimToken::Forget(batchClaim);
        Settle(amount);
    };
    const auto failed = [this, delay] {
        record.SetFresh(false);
        delayedSend = SendUnsent(delay * resendGrowth);
    };
    Send(amount, sent, failed, ClaimToken::For(batchClaim));
}

void TournamentScore::AddScore(int scoreAmount, std::function<void()> onSuccess, std::function<void()> onFailure) {
    if (scoreAmount == 0) return Send(0, onSuccess, onFailure);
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
    Send(int(std::max<qint64>(scoreAmount - arrived, 0)), settle, onFailure);
}

void TournamentScore::Send(int scoreAmount, std::function<void()> onSuccess, std::function<void()> onFailure,
                           const QString& batchToken) {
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
