/*
 * Draws the tournament panel, its leaderboard, its quest notification and the popups around it.
 * Panel entries share a helper that writes a whole tournament state to the store before start,
 * then adds a score and opens the panel. They differ in the number of keys and in what is tapped
 * afterwards. The popups are opened directly, with end times counted from the device clock.
 */
#include "competition/tournament/TournamentManager.h"
#include "competition/tournament/entry/TournamentPopups.h"
#include "competition/tournament/panel/Panel_Tournament_LeaderBoard_Slot.h"
#include "competition/tournament/panel/Panel_Tournament_Quest.h"
#include "competition/tournament/quests/Notification_TournamentQuest.h"
#include "core/overlay/ClientCoordinator.h"
#include "engine/Time.h"
#include "gallery/Gallery.h"

namespace nelka {
namespace {

/// Opens the panel on the seventh day, in the middle of a cycle.
void OpenPanel(drive::Driver& game, int keys) {
    game.Run({"player 120", "clock both +6d"});
    game.Run(QString("set TOURNAMENT-CHEST-KEYS %1").arg(keys));
    game.Run(R"(set CASH-REWARD-TOURNAMENT-QUEST-RESET-TIME "2026-01-17T00:00:00+03:30")");
    // Stage 2 with the first chest claimed leaves later chests for the entries to tap.
    PlayerTournamentData record{.Stage = 2, .ClaimedChests = {true}};
    // Partial quest progress is filled in only below the total number of keys; at or above it the
    // list keeps its default, as there is no key left to work for.
    if (keys < QuestData::Get().TotalKeys()) record.ProgressionData = {{3}, {13, 2}, {14}, {2}, {15}};
    // Written as JSON twice: the inner call makes the record's text and the outer one quotes it,
    // because the store keeps the record as a string.
    game.Run("set CACHED_PLAYER_TOURNAMENT_DATA " + ToJsonText(ToJsonText(record)));
    game.Run({"set STAT-CompleteLevel 3", "set STAT-Pear 18", "set STAT-CollectCoin 30", "set STAT-UseKite 1"});
    // The score is added after start and given a second, so it is counted before the panel opens.
    game.Run({"start", "dismiss", "tournament score 700", "wait 1", "tap tournamentButton", "wait 1"});
}

}  // namespace

GALLERY_FROM_SCRATCH(Panel_Tournament) {
    OpenPanel(game, 23);
}

GALLERY_FROM_SCRATCH(Panel_Tournament_Claim) {
    OpenPanel(game, 23);
    // The wait of 4.5 seconds lets the panel finish its opening moves before chest[1], the second
    // chest, is tapped.
    game.Run({"wait 4.5", "tap chest[1]"});
}

GALLERY_FROM_SCRATCH(Panel_Tournament_AllKeys) {
    OpenPanel(game, 37);
    game.Run("tap stageMarker[2]");
}

GALLERY_FROM_SCRATCH(Panel_Tournament_LeaderBoard) {
    OpenPanel(game, 23);
    game.Run({"tap Panel_Tournament.leaderboardButton", "wait 1", "tap prizeChest[2]"});
}

GALLERY_LEAVES_OUT(Panel_Tournament_LeaderBoard_Slot, "a row of Panel_Tournament_LeaderBoard");
GALLERY_LEAVES_OUT(Panel_Tournament_Quest, "a quest on the page of Panel_Tournament");

GALLERY(Notification_TournamentQuest) {
    ClientCoordinator::Instance()->ShowNotification<Notification_TournamentQuest>().Setup({{{12, 0}}, 3, 9});
}

GALLERY(Popup_TournamentIntro) {
    // 1,000,000 seconds is about eleven and a half days, so the time left is shown in days; the
    // upcoming popup below uses 50,000, just under fourteen hours.
    OpenOverlay<Popup_TournamentIntro>().Setup(DeviceClock::Now().addSecs(1'000'000));
}

GALLERY(Popup_UpcomingTournament) {
    OpenOverlay<Popup_UpcomingTournament>().Setup(DeviceClock::Now().addSecs(50'000));
}

GALLERY(Popup_TournamentEnd) {
    OpenOverlay<Popup_TournamentEnd>().Setup();
}

GALLERY(Popup_TournamentInfo) {
    Popup_TournamentInfo::Open();
}

GALLERY(Popup_TournamentPhoneNumber) {
    OpenOverlay<Popup_TournamentPhoneNumber>();
    // Only six digits are typed, so okButton is tapped on an incomplete number and the popup shows
    // how it answers that.
    game.Run({"wait 1", "tap inputField", "type ۰۹۱۲۳۴", "tap okButton"});
}

}  // namespace nelka
