/*
 * Walks the hand over the first three ordinary tiles, switching on one at a time. Each tap on the
 * board moves it on, and a reset ends it early. `counter` is the number of tiles shown so far, or
 * -1 while no guide runs.
 */
#include "play/board/FirstTapsGuide.h"

#include "play/board/Board.h"

namespace nelka {
namespace {

constexpr int guidedTaps = 3;
/// From a tile's centre to that of the hand whose fingertip rests on it.
constexpr QPointF handOffset{0.25, -0.75};

}  // namespace

FirstTapsGuide::FirstTapsGuide(Board& board) : board(board) {
    board.tileTapped.Add(*this, [this](Tile&) { ProgressTutorial(); });
    board.resetting.Add(*this, &FirstTapsGuide::End);
    board.animations.boardLanded.Add(*this, [this] {
        // The board also lands on stages without a guide, when there is no hand to pulse.
        if (pointer)
            Tween::Value(*pointer, 1.15, 1.4, 0.45, [this](double scale) { pointer->pose.scale = scale; })
                .SetLoops(Tween::endless, true)
                .SetEase(Ease::InOutSine);
    });
}

void FirstTapsGuide::Begin() {
    tiles = board.tileManager.OrdinaryTiles();
    if (tiles.size() < guidedTaps) return;
    for (Tile* tile : tiles) tile->isOn = false;
    pointer = board.animations.CreateProp("ui/hand", tiles.front()->position + handOffset);
    pointer->pose.scale = 0;  // until the board has landed
    counter = 0;
    ProgressTutorial();
}

// Begin shows tile 0 and leaves the counter at 1. The first two taps show tiles 1 and 2; the third
// finds it at 3 and ends the guide.
void FirstTapsGuide::ProgressTutorial() {
    if (!IsRunning()) return;
    if (counter == guidedTaps) return End();
    Tile& next = *tiles[counter++];
    next.isOn = true;
    pointer->MoveTo(next.position + handOffset, 0.2);
}

void FirstTapsGuide::End() {
    if (!IsRunning()) return;
    counter = -1;
    pointer->Destroy();
    for (Tile* tile : board.tileManager.OrdinaryTiles()) tile->isOn = true;
    ended.Raise();
}

}  // namespace nelka
