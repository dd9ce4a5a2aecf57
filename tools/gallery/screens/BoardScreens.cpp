#include "gallery/Gallery.h"

namespace nelka {

GALLERY(Board) {
    game.Run({"quit", "player 49", "start", "enter_level", "take 5"});
}

GALLERY(BoardFirstLevel) {
    game.Run({"quit", "player 0", "start", "enter_level", "wait 1"});
}

GALLERY(BoardWithBoosters) {
    game.Run({"quit", "player 111", "start", "enter_level kite spring slot", "wait 1"});
}

}  // namespace nelka
