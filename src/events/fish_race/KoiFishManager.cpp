/*
 * Runs the fish race as a stored state that goes from None to Active, then Finished, and from
 * there to Cooldown or straight into a new Active race. The player has no swimmer record: its
 * position is the current level index, measured against the level index saved at the start. Rivals
 * come from KoiFishRivals, and ranks are worked out anew at each reading, which may also move the
 * rivals. FinishIfWon or a caller's timer ends a race, and Settle then pays out or restarts it.
 * State, dates and flags live in the device store, so a race outlasts a restart.
 */
#include "events/fish_race/KoiFishManager.h"

#include "core/ServiceLocator.h"
#include "core/startup/GameInitializer.h"
#include "core/time/TimeManager.h"
#include "core/time/TrustedCountdown.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "events/common/EventGate.h"
#include "events/common/EventRewards.h"
#include "events/fish_race/KoiFishRivals.h"
#include "platform/store/DeviceStore.h"
#include "server/save/SaveAndLoadData.h"
#include "services/analytics/BIManager.h"
#include "services/notifications/NotificationManager.h"
#include "social/profile/ProfileManager.h"

namespace nelka {
namespace {

using SaveAndLoadData::LevelIndex;

const QString stateKey = "KOI-FISH-STATE";
const QString finishDateKey = "KOI-FISH-FINISH-DATE-KEY";
const QString startNumberKey = "KOI-FISH-START-NUMBER";
const QString playerProgressKey = "KOI-FISH-PLAYER-PROGRESS-KEY";

// With no race stored yet this falls back to the current level, so the target then lies ten levels
// ahead of the player.
int StartLevelIndex() {
    return DeviceStore::Load(startNumberKey, LevelIndex());
}

void ReportVictory(int place) {
    static const QStringList podium = {"PlayerWonFirstPlace", "PlayerWonSecondPlace", "PlayerWonThirdPlace"};
    // Place 1 reads entry 0. Places 4 and 5 fall past the list's end and give "AiWon".
    const QString result = podium.value(place - 1, "AiWon");
    const qint64 level = LevelIndex() + 1;
    BIManager& analytics = ServiceLocator::Find<BIManager>();
    analytics.GameAnalyticsDesign("LiveOps", "KoiFish", "Victory", result, QString::number(level));
    analytics.FirebaseCostumeEvent("liveOps", {{"liveops_type", "koifish"},
                                               {"koifish_action", "Victory"},
                                               {"koifish_finish_state", result},
                                               {"level", level}});
}

}  // namespace

KoiFishManager& FishRace() {
    return ServiceLocator::Find<KoiFishManager>();
}

KoiFishManager::KoiFishManager() : KoiFishManager(LoadContent<KoiFishData>("fish_race.json")) {}

KoiFishManager::KoiFishManager(KoiFishData data) : koifishData(std::move(data)) {
    if (!ServiceLocator::TryFind<TimeManager>()) BIManager::GameAnalyticsError("MANAGED:KOIFISH REGISTERATION ERROR");
    if (GetKoiFishState() != KoiFishState::None && KoiFishRivals::Load().empty()) {
        Log::Warning("The fish race's stored rivals are damaged; new ones take their lanes");
        // The replacements stand at the race's start level, so their next Advance rolls for the
        // levels won since then. The empty date adds no swimming time, because secsTo gives 0 for
        // an invalid QDateTime.
        KoiFishRivals::SetNewKoiFishOpponents(koifishData, StartLevelIndex(), {});
    }
}

bool KoiFishManager::IsAvailable() {
    return IsEventOpen(HomeScreenLiveOps::KoiFish, unlockAtLevel);
}

bool KoiFishManager::IsRunning() const {
    return IsAvailable() && TrustedNow() && GetKoiFishState() == KoiFishState::Active;
}

KoiFishState KoiFishManager::GetKoiFishState() const {
    const KoiFishState state = DeviceStore::Load(stateKey, KoiFishState::None);
    // A stored number that matches no enumerator counts as no race at all.
    return std::ranges::count(EnumValues<KoiFishState>(), state) > 0 ? state : KoiFishState::None;
}

QDateTime KoiFishManager::GetFinishDate() const {
    return DeviceStore::Load(finishDateKey, QDateTime());
}

int KoiFishManager::GetTargetLevelIndex() const {
    return StartLevelIndex() + levlesForEvent;
}

int KoiFishManager::StepsAt(int position) const {
    // With a start at 50, position 57 gives 7 steps, 63 gives 10 and 48 gives 0.
    return std::clamp(position - StartLevelIndex(), 0, levlesForEvent);
}

Racers KoiFishManager::GetKoiFishOpponents() {
    // A finished race no longer moves its rivals, so they keep their positions until it is
    // settled.
    if (GetKoiFishState() != KoiFishState::Finished) KoiFishRivals::Advance(LevelIndex(), TrustedNow());
    Racers rivals = KoiFishRivals::Load();
    // The stable sort leaves rivals with equal positions in lane order, so they do not swap places
    // between readings.
    std::ranges::stable_sort(rivals, std::greater(), &KoiFishOpponentData::Position);
    const int playerRank = GetPlayerRank(rivals);
    for (int rank = 0; KoiFishOpponentData & rival : rivals) {
        // Leaves a gap for the player: with the player third, the four rivals get ranks 1, 2, 4
        // and 5.
        if (++rank == playerRank) ++rank;
        rival.rank = rank;
    }
    return rivals;
}

KoiFishOpponentData KoiFishManager::GetPlayerData() {
    const ProfileManager& profile = ServiceLocator::Find<ProfileManager>();
    const int shown = DeviceStore::Load(playerProgressKey, LevelIndex());
    return {.profilePictureIndex = profile.AvatarIndex(),
            .name = profile.ProfileName(),
            .lastProgress = shown,
            .additionalProgress = GetKoiFishState() == KoiFishState::Cooldown ? 0 : LevelIndex() - shown,
            .rank = GetPlayerRank(GetKoiFishOpponents()),
            .isPlayer = true};
}

Racers KoiFishManager::Standings() {
    Racers racers = GetKoiFishOpponents();
    const KoiFishOpponentData player = GetPlayerData();
    // The rank is one more than the number of rivals ahead, so this index puts the player right
    // behind them. It runs from 0 to the list's size, both valid for insert.
    racers.insert(racers.begin() + player.rank - 1, player);
    return racers;
}

int KoiFishManager::GetPlayerRank(const Racers& rivals) {
    const auto isAhead = [](const KoiFishOpponentData& rival) { return rival.Position() >= LevelIndex(); };
    // With the player at 55 and rivals at 57, 55, 54 and 52, two count as ahead and the player is
    // third.
    return 1 + int(std::ranges::count_if(rivals, isAhead));
}

bool KoiFishManager::DidAnyoneWin() {
    return Standings().front().Position() >= GetTargetLevelIndex();
}

void KoiFishManager::UpdatePlayerProgress() {
    // Once the position is saved, GetPlayerData gives no additional steps until the player wins
    // another level.
    DeviceStore::Save(playerProgressKey, GetPlayerData().Position());
}

void KoiFishManager::UpdateOpponentProgress() {
    KoiFishRivals::MarkShown();
}

// Start level, end date and rivals must all be renewed together, since steps and ranks compare
// them. The flags arm one victory report, clear the last race's reward and ask for a notice.
void KoiFishManager::EnterActiveState(const QDateTime& now) {
    DeviceStore::Save(stateKey, KoiFishState::Active);
    DeviceStore::Save(startNumberKey, LevelIndex());
    DeviceStore::Save(finishDateKey, now.addSecs(3600LL * selectTime(koifishData.koiFishActiveData, LevelIndex())));
    KoiFishRivals::SetNewKoiFishOpponents(koifishData, LevelIndex(), now);
    waitForWinSequence.Set(true);
    isRewarded.Set(false);
    mustGetNotified.Set(true);
}

void KoiFishManager::EnterFinishedState() {
    DeviceStore::Save(stateKey, KoiFishState::Finished);
}

void KoiFishManager::EnterCooldownState(const QDateTime& now) {
    const int hours = selectTime(koifishData.koiFishCoolDownData, LevelIndex());
    DeviceStore::Save(stateKey, KoiFishState::Cooldown);
    DeviceStore::Save(finishDateKey, now.addSecs(3600LL * hours));
    waitForWinSequence.Set(false);
    // Comes after both saves, because the reminder reads the state and the end date back from the
    // store.
    RemindOfNextRace(now);
}

void KoiFishManager::RemindOfNextRace(const QDateTime& now) {
    if (GetKoiFishState() != KoiFishState::Cooldown || GetFinishDate() <= now) return;
    const qint64 secondsLeft = now.secsTo(GetFinishDate());
    ServiceLocator::Find<NotificationManager>().RegisterKoiFishStartNotification(
        DeviceClock::Now().addSecs(secondsLeft));
}

void KoiFishManager::FinishIfWon() {
    // The state is tested first, so a race that is not running is not advanced by the check.
    if (GetKoiFishState() != KoiFishState::Active || !DidAnyoneWin()) return;
    EnterFinishedState();
    mustGetNotified.Set(true);
}

void KoiFishManager::EndWinSequence() {
    if (!waitForWinSequence.Get()) return;
    // Both the panel and Settle call this. Clearing the flag lets the first call report and turns
    // later ones away.
    waitForWinSequence.Set(false);
    ReportVictory(GetPlayerData().rank);
}

// Both ways out leave the Finished state, so a second call returns false and cannot pay twice. If
// time ran out before anyone reached the target, no victory is reported and even the leader gets
// no prize.
bool KoiFishManager::Settle(const QDateTime& now) {
    if (GetKoiFishState() != KoiFishState::Finished) return false;
    const bool hasWinner = DidAnyoneWin();
    if (hasWinner) EndWinSequence();
    // Must be read before EnterActiveState, which replaces the rivals that the place is measured
    // against.
    const int place = GetPlayerData().rank;
    if (!hasWinner || place > KoiFishData::rewardedPlaces) {
        EnterActiveState(now);
        return false;
    }
    ClaimReward(place);
    EnterCooldownState(now);
    return true;
}

// Needs a place from 1 to rewardedPlaces, which Settle has checked: place 2 takes rewards[1].
void KoiFishManager::ClaimReward(int place) {
    isRewarded.Set(true);
    GiverRewards(koifishData.rewards[place - 1].rewards, rewardChannel, GameInitializer::Instance().earnedKoiFishCoins);
    if (place == 1) ServiceLocator::Find<ProfileManager>().AddStat(ProfileStats::koi_fish_first_wins, 1);
}

int KoiFishManager::selectTime(const std::vector<KoiFishTimeData>& bands, int levelIndex) {
    for (const KoiFishTimeData& band : bands) {
        // Both ends belong to the band. With bands 45 to 99 and 100 to 199, index 99 takes its
        // hours from the first. Several hours in a band are drawn from at random.
        if (band.minLevel <= levelIndex && levelIndex <= band.maxLevel) return Random::Shared().Pick(band.hours);
    }
    // Zero hours makes the end date equal to the moment of the call.
    return 0;
}

}  // namespace nelka
