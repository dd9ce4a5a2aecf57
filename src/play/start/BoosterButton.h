#pragma once

#include "engine/Behaviour.h"
#include "play/powerups/PreBoosterType.h"

namespace nelka {

class Overlay;

enum class boosterButtonState { Locked, Unavailable, Available, Active };
NELKA_ENUM(boosterButtonState, Locked, Unavailable, Available, Active)

/// One booster of the start popup: a tap chooses it for the level, or offers to buy one when there is none.
class BoosterButton : public Behaviour {
public:
    BoosterButton(PreBoosterType boosterType, Overlay& popup);

private:
    boosterButtonState CurrentState() const;
    void UpdateUI();
    void OnClick();
    Task BuyBoosterAnimation();

    const PreBoosterType boosterType;
    Overlay& popup_StartLevel;
    const Node info = Child<Node>("info");
    const Node uiBlock = Child<Node>("uiBlock");
};

}  // namespace nelka
