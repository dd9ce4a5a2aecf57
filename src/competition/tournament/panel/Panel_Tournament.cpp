/*
 * Assembles the tournament panel and ties its parts to the progression and to two countdowns. The
 * constructor connects buttons and events; Setup then starts the tournament countdown and a wait
 * for the player's data, and the quests, stages, key bar and quest timer are set up when that wait
 * is over. The key bar reports back through its own events, which lock the panel during the finale
 * and reopen it for a new cycle. The leaderboard is built when its tab is first opened.
 */
#include "competition/tournament/panel/Panel_Tournament.h"

#include "competition/tournament/TournamentManager.h"
#include "competition/tournament/entry/TournamentPopups.h"
#include "competition/tournament/panel/Panel_Tournament_LeaderBoard.h"
#include "competition/tournament/panel/TournamentBanners.h"
#include "competition/tournament/panel/TournamentKeyBar.h"
#include "competition/tournament/panel/TournamentQuestList.h"
#include "competition/tournament/panel/TournamentStages.h"
#include "core/EventBroker.h"
#include "core/ServiceLocator.h"
#include "core/overlay/ClientCoordinator.h"
#include "core/time/CountDown.h"
#include "core/time/TrustedCountdown.h"
#include "engine/Persian.h"

namespace nelka {
namespace {

ClaimTargets TargetsIn(const Node& panel) {
    return {.key = panel.Find("keyIcon"), .score = panel.Find("leaderboardButton"), .items = panel.Find("itemTarget")};
}

}  // namespace

Panel_Tournament::Panel_Tournament()
    : tournament(ServiceLocator::Find<TournamentManager>()),
      keyBar(Child<TournamentKeyBar>("keyBar", tournament.progressionManager, TargetsIn(node))),
      questList(Child<TournamentQuestList>("questList", tournament.progressionManager, TargetsIn(node))) {
    Child<TournamentBanners>("banners", tournament.banner);
    closeButton.OnClick(*this, [this] { Close(); });
    Child<Button>("infoButton").OnClick(*this, Popup_TournamentInfo::Open);
    tournomentPanelButton.OnClick(*this, [this] { ShowTab(false); });
    leaderboardButton.OnClick(*this, [this] { ShowTab(true); });

    // The panel can't be closed while the finale claims the remaining chests one after another.
    keyBar.finaleChanged.Add(*this, [this](bool isRunning) { SetClosable(!isRunning); });
    keyBar.allChestsOpened.Add(*this, [this] { RestartCycle(); });
    EventBroker::OnTournamentPanelAnimation.Add(*this, [this](bool isRunning) { inputBlocker.SetActive(isRunning); });
    EventBroker::OnShowTournamentLoading.Add(*this, [this] { loading.SetActive(true); });
    // Another operation may finish loading before the player's data is there; isReady keeps the
    // loading sign up until then.
    EventBroker::OnHideTournamentLoading.Add(*this, [this] { loading.SetActive(!isReady); });
}

void Panel_Tournament::Setup(const QDateTime& endTime) {
    tournamentFinishDate = endTime;
    WaitForPlayerData();
    CountDown(*this, {.end = [endTime] { return endTime; },
                      .onTick = ShowTimeLeft(eventTimerText, ShortCountdownText),
                      .onEnded = [this](const QDateTime&) { Close(); }});
}

Task Panel_Tournament::WaitForPlayerData() {
    ProgressionQuestManager& progression = tournament.progressionManager;
    // A claim of the panel before this one may still be on its way.
    co_await Until(
        [&] { return tournament.record.TryGetPlayerTournamentData() && TrustedNow() && !progression.IsClaiming(); });
    isReady = true;
    loading.SetActive(false);
    // The quests are initialized before the stages, the key bar and the list are set up, since
    // these are built from the same progression.
    progression.InitializeQuests(*TrustedNow());
    Child<TournamentStages>("stages", progression.Stage());
    keyBar.Setup();
    questList.SetupQuests();
    StartQuestTimer();
}

void Panel_Tournament::StartQuestTimer() {
    const auto onTick = [this](qint64 left) {
        questTimer.SetActive(true);
        questTimerText.SetText(CountdownText(left));
    };
    const auto onEnded = [this](const QDateTime&) {
        // With all keys in hand, the end of the quest period just hides the timer and the panel
        // stays open, so chests can still be claimed. Otherwise the panel closes.
        ProgressionQuestManager::HoldsAllKeys() ? questTimer.SetActive(false) : Close();
    };
    CountDown(*this, {.end = ProgressionQuestManager::TournamentQuestResetTime, .onTick = onTick, .onEnded = onEnded});
}

void Panel_Tournament::ShowTab(bool isLeaderboard) {
    tournomentPanelButton.SetOn(!isLeaderboard);
    tournomentPanel.SetActive(!isLeaderboard);
    leaderboardButton.SetOn(isLeaderboard);
    // Without this return, choosing the quest tab would build the leaderboard merely to hide it.
    if (!isLeaderboard && !leaderboard) return;
    Leaderboard().SetActive(isLeaderboard);
    // Each switch to this tab fills the list again, so it takes up a ranking that has arrived
    // since the last visit.
    if (isLeaderboard) Leaderboard().Setup();
}

Panel_Tournament_LeaderBoard& Panel_Tournament::Leaderboard() {
    if (!leaderboard) leaderboard = &Instantiate<Panel_Tournament_LeaderBoard>(leaderboardPlace, tournament.score);
    return *leaderboard;
}

// The button and the back key are locked together, or one would remain a way out. Close() called
// from the code, as at the end of the tournament, does not go through here.
void Panel_Tournament::SetClosable(bool closable) {
    closeButton.SetInteractable(closable);
    closeWithBackButton = closable;
}

Task Panel_Tournament::RestartCycle() {
    co_await Until([this] { return tournament.record.TryGetPlayerTournamentData().has_value(); });
    // The panel may have begun to close during the wait, for instance because the tournament
    // ended; opening a new one would then bring it back.
    if (IsClosing()) co_return;
    Close();
    OpenOverlay<Panel_Tournament>().Setup(tournamentFinishDate);
}

}  // namespace nelka
