#pragma once

#include "engine/Behaviour.h"

namespace nelka {

/// The album's journey tab: the tile faces and board backgrounds that the player has unlocked, and those still to come.
class AdventureUI : public Behaviour {
private:
    // Once in the menu's life, when the tab is first shown. Each adds one cell a frame.
    void Start() override;
    Task FillTiles();
    Task FillBackgrounds();
};

}  // namespace nelka
