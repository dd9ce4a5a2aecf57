/*
 * Draws the daily puzzle and the challenge in various states of progress. Wins are written
 * straight into their managers before the screens open, so that the calendar and the popup show
 * them from the start.
 */
#include "core/StatManager.h"
#include "events/challenge/ChallengeManager.h"
#include "events/challenge/Popup_Challenge.h"
#include "events/daily_puzzle/DailyPazzleManager.h"
#include "gallery/Gallery.h"

namespace nelka {
namespace {

constexpr PersianMonth thisMonth{1404, 10};

void OpenCalendar(drive::Driver& game) {
    // The gaps leave a mixture of won and missed days. They are marked before the calendar opens.
    for (const int day : {1, 2, 3, 5, 6, 8, 11, 12, 13, 16, 18}) {
        DailyPazzleManager::SetWinStateForEachDay(thisMonth.Day(day));
    }
    game.Run({"tap dailyPuzzleButton", "until PlayButton"});
}

void OpenChallenge(drive::Driver& game, int wins) {
    // The clock moves before CheckState, so that the challenge judges its state by the new date.
    // The streak is raised after that, once per win.
    game.Run("clock device +2d");
    ChallengeManager& challenge = ServiceLocator::Find<ChallengeManager>();
    challenge.CheckState();
    while (wins-- > 0) challenge.UpdateStreak();
    OpenOverlay<Popup_Challenge>().Setup({});
}

}  // namespace

GALLERY(Panel_DailyPuzzle) {
    OpenCalendar(game);
    game.Run({"tap chestClaimButton", "wait 2"});
}

GALLERY(Panel_DailyPuzzleCompleted) {
    // Two months back, 1404/8, to match the two taps on previousMonthButton below; change one and
    // the other has to follow.
    const PersianMonth month = thisMonth.Previous().Previous();
    for (int day = 1; day <= month.Days(); ++day) DailyPazzleManager::SetWinStateForEachDay(month.Day(day));
    OpenCalendar(game);
    game.Run({"tap previousMonthButton", "tap previousMonthButton"});
}

GALLERY(BoardAgainstTheClock) {
    OpenCalendar(game);
    game.Run({"daily_puzzle", "take 3"});
}

GALLERY(Popup_RetryDailyPuzzle) {
    OpenCalendar(game);
    // Quitting the board brings up a question first, and giving up there leads to the popup to be
    // drawn.
    game.Run({"daily_puzzle", "tap InGameUI.quitButton", "until giveUpButton", "tap giveUpButton"});
}

GALLERY(Popup_Challenge) {
    OpenChallenge(game, 2);
}

GALLERY(Popup_ChallengeWon) {
    OpenChallenge(game, 6);
}

}  // namespace nelka
