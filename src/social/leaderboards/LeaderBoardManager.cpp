/*
 * Connects the rankings to the server: points pass through two queues on their way out, board
 * lists are read into `boards`, and owed rank rewards are collected through `rewardData`. All of
 * it hangs on the remote switch, which has three states: unknown, on and off. `Gate` hands that
 * state to the queues, while the coroutines wait until it is known. Failed board reads schedule
 * their own retry, and `RefreshLeaderboardData` starts all three reads afresh.
 */
#include "social/leaderboards/LeaderBoardManager.h"

#include "core/ServiceLocator.h"
#include "core/switches/ServiceManager.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "platform/store/DeviceStore.h"
#include "server/NakamaManager.h"
#include "server/save/PimloSave.h"
#include "server/save/SaveAndLoadData.h"
#include "services/notifications/NotificationManager.h"

namespace nelka {
namespace {

const QString positionKey = "SAVE-POSITION-STATE-IN-LEADERBOARD";
const QString patchKey = "LEADERBOARD-SCORE-PATCH1";

constexpr int firstPatchedLevel = 100;
constexpr int weeklyWarningDays = 2;
constexpr int monthlyWarningDays = 4;

/// What the levels up to this one are taken to have earned. The server's totals rest on these single-precision steps.
int EstimatedScore(int levelNumber) {
    // Level 100 gives 100 * 2.7 * 3 = 810; the cast then cuts off any fraction.
    return int(float(levelNumber) * 2.7f * 3.0f);
}

}  // namespace

LeaderBoardManager::LeaderBoardManager(NakamaManager& server)
    : server(server),
      rewardData(server, Collections::unclaimed_rewards::leaderboard, "UNCLAIMED-LEADERBOARD-REWARD",
                 [](const QString& key) { return RankRewardNamed(key) != LeaderboardRewardType::none; }),
      score({"UNREGISTERED-LEADERBOARD-SCORE", "LEADERBOARD-SCORE-BATCH", "LEADERBOARD-SCORE"},
            std::bind_front(&LeaderBoardManager::SendScore, this), Gate),
      patchScore({"UNREGISTERED-LEADERBOARD-SCORE-PATCH", "LEADERBOARD-SCORE-PATCH-BATCH", "LEADERBOARD-SCORE-PATCH"},
                 std::bind_front(&LeaderBoardManager::SendPatchScore, this), Gate) {
    // Loads the prize content now, so that later calls to `Get` find it ready.
    LeaderboardData::Get();
    After(0, [this] {
        RefreshLeaderboardData();
        CheckForRewards();
        Patch();
    });
}

bool LeaderBoardManager::IsSwitchKnown() {
    return ServiceLocator::Find<ServiceManager>().serviceData.has_value();
}

// False while the switch is still unknown, so a caller that must not act too early has to check
// `IsSwitchKnown` first.
bool LeaderBoardManager::IsSwitchedOff() {
    return IsSwitchKnown() && !ServiceLocator::Find<ServiceManager>().serviceData->NakamaLeaderboardActive;
}

/// Switched off, points stay on the device and go out with the next ones.
std::optional<bool> LeaderBoardManager::Gate() {
    // No value means "not known yet", which differs from false, "known to be off".
    if (!IsSwitchKnown()) return std::nullopt;
    return !IsSwitchedOff();
}

/// A batch counts no more than `maxScorePerSend` in all, however often it goes out.
void LeaderBoardManager::SendScore(int total, const QString& token, Reply<> reply) {
    // A batch of 620 goes out as 500, yet the log line shows 620, because `Logged` gets the sum
    // before the cap.
    server.UpdateLeaderboardScore(std::min(total, maxScorePerSend), Logged(total, reply), token);
}

// Unlike `SendScore` this has no cap: the 810 points of a level 100 player go out whole, and to
// the all-time board alone.
void LeaderBoardManager::SendPatchScore(int total, const QString& token, Reply<> reply) {
    server.UpdateGlobalLeaderboardScore(total, Logged(total, reply), token);
}

// Wraps the queue's reply to log the outcome. The server gets only the wrapper, so both branches
// must pass the result on, or the queue would never learn what became of its batch.
Reply<> LeaderBoardManager::Logged(int total, Reply<> reply) const {
    const auto sent = [total, reply] {
        Log::Info(QString("LeaderboardScoreUpdated:%1").arg(total));
        reply.Succeed();
    };
    const auto failed = [reply](const RequestFailure& why) {
        Log::Info("-----------------score update failed: " + why.Describe());
        reply.Fail(why);
    };
    return {*this, sent, failed};
}

void LeaderBoardManager::RefreshLeaderboardData() {
    for (const LeaderboardType type : {LeaderboardType::Global, LeaderboardType::Weekly, LeaderboardType::Monthly}) {
        Board& board = boards[size_t(type)];
        // Emptying the list makes `TryGetLeaderboardData` report a read under way. The pending
        // retry is cancelled before the new read starts, so the two do not run side by side.
        board.list.reset();
        board.retry.Cancel();
        board.read = GetLeaderboard(type);
    }
}

void LeaderBoardManager::Reconnect() {
    // The reads started below wait in `GetLeaderboard` until the switch is known, so they may be
    // started before the service data has arrived.
    if (!server.IsConnected()) server.StartInitialization();
    if (!IsSwitchKnown()) ServiceLocator::Find<ServiceManager>().GetServiceData();
    RefreshLeaderboardData();
}

Task LeaderBoardManager::GetLeaderboard(LeaderboardType type) {
    if (!IsSwitchKnown()) co_await Until(IsSwitchKnown);
    // Leaves the list empty. The page tells this from a slow read by asking `IsSwitchedOff`.
    if (IsSwitchedOff()) co_return;

    Board& board = boards[size_t(type)];
    const auto keep = [&board, type](const LeaderboardRecordList& list) {
        board.list = list;
        RegisterNotifications(list, type);
    };
    // A failed read goes through this whole coroutine again, switch check included, after the
    // board's own backoff.
    const auto retry = [this, &board, type] { board.retry.Schedule([this, type] { GetLeaderboard(type); }); };
    server.GetLeaderboard(type, {*this, keep, retry});
}

void LeaderBoardManager::RegisterNotifications(const LeaderboardRecordList& list, LeaderboardType type) {
    if (type == LeaderboardType::Global || list.records.empty()) return;
    // The first record's expiry stands for the whole board, which is why an empty board registers
    // nothing.
    const QDateTime end = DeviceClock::InZone(list.records.front().expiryTime);
    if (!end.isValid() || DeviceClock::Now() >= end) return;

    NotificationManager& notifications = ServiceLocator::Find<NotificationManager>();
    if (type == LeaderboardType::Weekly) {
        notifications.RegisterLeaderboardStartWeeklyNotification(end);
        // A week ending on the 20th warns on the 18th. With less than two days left that moment
        // has passed, and only the notification for the end itself is registered.
        const QDateTime warning = end.addDays(-weeklyWarningDays);
        if (DeviceClock::Now() < warning) notifications.RegisterLeaderboardEndWeeklyNotification(warning);
    } else {
        notifications.RegisterLeaderboardStartMonthlyNotification(end);
        const QDateTime warning = end.addDays(-monthlyWarningDays);
        if (DeviceClock::Now() < warning) notifications.RegisterLeaderboardEndMonthlyNotification(warning);
    }
}

void LeaderBoardManager::AddScore(int scoreAmount, double delay) {
    if (scoreAmount != 0) score.Add(scoreAmount, delay);
}

/// Once for each player: one who was far in the game before it had rankings gets all-time points for those levels.
void LeaderBoardManager::Patch() {
    int owed = 0;
    if (!PimloSave::Load(patchKey, false)) {
        // The flag is set whatever the level, so a player below level 100 now gets nothing on
        // reaching it later. Both queues are emptied before the estimate is added.
        PimloSave::Save(patchKey, true);
        score.Clear();
        patchScore.Clear();
        // The index counts from zero: index 99 is level 100, the first to be owed points.
        const int levelNumber = SaveAndLoadData::LevelIndex() + 1;
        if (levelNumber >= firstPatchedLevel) owed = EstimatedScore(levelNumber);
    }
    patchScore.Add(owed, 1);
}

Task LeaderBoardManager::CheckForRewards() {
    // Without this wait an unknown switch would pass for one that is on.
    co_await Until(IsSwitchKnown);
    if (!IsSwitchedOff()) rewardData.Collect();
}

std::map<LeaderboardRewardType, int> LeaderBoardManager::GetRewardData() const {
    std::map<LeaderboardRewardType, int> owed;
    // The same reward can be stored under its name and under its number, so the counts are summed:
    // 2 under the name and 1 under the number make 3.
    for (const auto& [key, count] : rewardData.Owed()) owed[RankRewardNamed(key)] += count;
    owed.erase(LeaderboardRewardType::none);
    return owed;
}

// Spreads `times` over the keys that mean this reward. With 2 under the first key and 1 under the
// second, claiming 3 strikes off 2, then 1. Anything beyond what is owed is ignored.
void LeaderBoardManager::ClaimRewards(LeaderboardRewardType rewardKey, int times) {
    for (const auto& [key, count] : rewardData.Owed()) {
        if (RankRewardNamed(key) != rewardKey) continue;
        const int claimed = std::min(times, count);
        rewardData.Remove(key, claimed);
        times -= claimed;
    }
}

void LeaderBoardManager::SavePositionInLeaderBoard(bool isInLeaderBoard) {
    DeviceStore::Save(positionKey, isInLeaderBoard);
}

bool LeaderBoardManager::LoadPositionInLeaderBoard() {
    return DeviceStore::Load(positionKey, false);
}

}  // namespace nelka
