#pragma once

#include "engine/Event.h"
#include "play/board/Tile.h"

namespace nelka {

class Board;

/// The hand that leads a new player through the first three taps. Only the tile under it can be taken.
class FirstTapsGuide : public Owner {
public:
    explicit FirstTapsGuide(Board& board);

    void Begin();
    bool IsRunning() const { return counter >= 0; }

    Event<> ended;

private:
    void ProgressTutorial();
    void End();

    Board& board;
    Tiles tiles;
    Weak<Prop> pointer;
    int counter = -1;
};

}  // namespace nelka
