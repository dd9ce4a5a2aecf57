/*
 * Draws the win streak popup, its progress bar after a won level, and the welcome for a returning
 * player.
 */
#include "events/win_streak/WinStreakManager.h"
#include "gallery/Gallery.h"

namespace nelka {
namespace {

void WinInARow(int wins) {
    for (int win = 0; win < wins; ++win) WinStreak().SettleWin();
}

}  // namespace

GALLERY(Popup_WinStreak) {
    WinInARow(5);
    game.Run("tap winStreakButton");
}
GALLERY(WinStreakProgressBarManager) {
    WinInARow(11);
    // Ends a run of eleven before seven more wins, so the bar is drawn for a newer, shorter
    // streak.
    WinStreak().RestartStreak();
    WinInARow(7);
    game.Run({"level", "play win"});
}
GALLERY(Popup_WelcomeBack) {
    // The clocks jump nine days between quit and start, so the new start sees a long absence.
    game.Run({"quit", "clock both +9d", "start", "dismiss Popup_WelcomeBack"});
}

}  // namespace nelka
