/*
 * Keeps the ladder's state in the device store: the mission number, the gain of a prize that
 * waits, and the end of the window. A mission goes through TryPay, Win and Claim, and only Claim
 * pays out and climbs. SetupTimer resumes the stored window or opens a new one; it runs again when
 * the countdown finishes, which is how an ended window restarts the ladder.
 */
#include "events/lucky_bonus/LuckyBonusManager.h"

#include "competition/tournament/TournamentManager.h"
#include "core/ServiceLocator.h"
#include "core/time/TrustedCountdown.h"
#include "economy/rewards/RewardManager.h"
#include "economy/wallet/CurrencyManager.h"
#include "engine/Loop.h"
#include "events/common/EventGate.h"
#include "platform/store/DeviceStore.h"
#include "server/save/SaveAndLoadData.h"
#include "services/analytics/BIManager.h"

namespace nelka {
namespace {

using enum LuckyBonusManager::LiveOpsState;

const QString channel = "LuckyBonus";

QString NameOf(LuckyBonusManager::LiveOpsState state) {
    // Indexed by the enum's value, so the names must keep the order of LiveOpsState.
    constexpr std::array names{"Open", "TakeRewardMission_1", "TakeRewardMission_2", "Finish", "Start", "Win", "Lose"};
    return names.at(size_t(state));
}

}  // namespace

LuckyBonusManager::LuckyBonusManager() : missionNumber(StoredCounter::Device, SaveAndLoadData::s_luckyBonusMission) {
    Loop::Current().updating.Add(*this, [this] { minTimer.UpdateTimer(); });
    minTimer.TimerFinished.Add(*this, &LuckyBonusManager::SetupTimer);
}

bool LuckyBonusManager::IsAvailable() {
    return IsEventOpen(HomeScreenLiveOps::LuckyBonus, unlockAtLevel);
}

int LuckyBonusManager::MissionNumber() const {
    // The upper bound is itself allowed: 18 means that the ladder is complete. It is no index into
    // the missions, so Mission() tests for it first.
    return std::clamp(missionNumber.Get(), 0, LuckyBonusData::missionCount);
}

const MissionRewardDetails& LuckyBonusManager::Mission() const {
    return IsReachedLastLevel() ? data.LevelRewards.back() : data.LevelRewards[MissionNumber()];
}

void LuckyBonusManager::ResetMission() {
    // Has to come before the number is cleared. Claim finds the prize by the mission number and
    // then raises it, so afterwards it would pay the first mission's prize and leave the ladder on
    // the second.
    Claim();
    missionNumber.Set(0);
    mustGetNotified.Set(true);
    ladderReset.Raise();
}

void LuckyBonusManager::SetupTimer() {
    const std::optional<QDateTime> now = TrustedNow();
    // Nothing stored is touched until the time is known; the task then calls this method again.
    if (!now) {
        waitingSetup = SetupTimerOnceTimeIsKnown();
        return;
    }
    const QString stored = DeviceStore::Load(SaveAndLoadData::s_luckyBonusTimer, QString());
    const QDateTime end = QDateTime::fromString(stored, Qt::ISODate);
    if (end.isValid() && end > *now) return InitTimer(end, *now);
    InitTimer(now->addSecs(DefaultTimerValueMinutes * 60), *now);
    // With no stored end this is the first window, and there is no ladder to restart. An end that
    // has passed or cannot be read does restart it.
    if (!stored.isEmpty()) ResetMission();
}

Task LuckyBonusManager::SetupTimerOnceTimeIsKnown() {
    co_await WaitForTrustedTime(*this);
    SetupTimer();
}

void LuckyBonusManager::InitTimer(const QDateTime& end, const QDateTime& now) {
    DeviceStore::Save(SaveAndLoadData::s_luckyBonusTimer, end.toUTC().toString(Qt::ISODate));
    // Divided as a double to keep the seconds: 90 of them give 1.5 minutes.
    minTimer.StartTimer(double(now.secsTo(end)) / 60);
}

bool LuckyBonusManager::TryPay(int gain) {
    // A cost of 100 at a gain of 3 takes 300 coins. When this fails, neither analytics nor the
    // tournament hears of the attempt.
    if (!ServiceLocator::Find<CurrencyManager>().TrySpend(CurrencyType::COIN, gain * Mission().Cost, channel)) {
        return false;
    }
    SendStateToAnalytics(Start, gain);
    if (auto* const tournament = ServiceLocator::TryFind<TournamentManager>(); tournament && gain > 1) {
        tournament->AddQuestStat(TournamentQuestType::Play2xRewardInMiniGame, 1);
    }
    return true;
}

void LuckyBonusManager::Claim() {
    const int gain = UnclaimedGain();
    if (gain == 0) return;
    // Cleared before the payment, so that a further call finds 0 and pays nothing.
    unclaimedGain.Set(0);
    if (MissionNumber() == 0) SendStateToAnalytics(TakeRewardMission_1);
    if (MissionNumber() == 1) SendStateToAnalytics(TakeRewardMission_2);
    ServiceLocator::Find<RewardManager>().AddRewards(Mission().Prize(gain), channel);
    // Climbs last, because the events and the prize above still need the number of the mission
    // that was won.
    missionNumber.Set(MissionNumber() + 1);
}

void LuckyBonusManager::SendStateToAnalytics(LiveOpsState state, int gain) const {
    BIManager& analytics = ServiceLocator::Find<BIManager>();
    const int level = SaveAndLoadData::LevelIndex() + 1;
    const auto send = [&](const QString& detail) {
        analytics.GameAnalyticsDesign("LiveOps", "MiniGame", NameOf(state), QString::number(level), detail);
    };
    // These states send two events, one with the gain and one with the mission number; the others
    // send one without detail. Win needs its full name here, since the bare one means the method.
    if (state == Start || state == LiveOpsState::Win || state == Lose) {
        send(QString("X%1").arg(gain));
        send(QString::number(MissionNumber()));
    } else {
        send({});
    }
    analytics.FirebaseCostumeEvent("liveOps",
                                   {{"liveops_type", "minigame"}, {"minigame_state", NameOf(state)}, {"level", level}});
}

}  // namespace nelka
