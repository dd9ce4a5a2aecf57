/*
 * Draws the board at three points of a player's progress, each reached by script commands from a
 * stopped game.
 */
#include "gallery/Gallery.h"

namespace nelka {

GALLERY_FROM_SCRATCH(Board) {
    game.Run({"player 49", "start", "enter_level", "take 5"});
}

GALLERY_FROM_SCRATCH(BoardFirstLevel) {
    game.Run({"player 0", "start", "enter_level", "wait 1"});
}

GALLERY_FROM_SCRATCH(BoardWithBoosters) {
    game.Run({"player 5", "start", "enter_level kite spring slot", "wait 1"});
}

}  // namespace nelka
