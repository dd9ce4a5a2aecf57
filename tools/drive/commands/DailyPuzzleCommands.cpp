/*
 * Enters the daily puzzle by the buttons a player takes, and then waits for the board to accept
 * input.
 */
#include "drive/BoardPlayer.h"
#include "drive/Command.h"

namespace nelka::drive {

DRIVE_COMMAND(daily_puzzle) {
    game.Run({"until Panel_DailyPuzzle.PlayButton", "tap Panel_DailyPuzzle.PlayButton",
              "until PopUp_BubbleStartDailypuzzle", "wait 0.4", "tap PopUp_BubbleStartDailypuzzle.playButton"});
    BoardPlayer(game).AwaitInput();
}

}  // namespace nelka::drive
