#pragma once

#include "core/startup/GameInitializer.h"
#include "engine/Behaviour.h"

namespace nelka {

/// The scene of the main menu.
class MenuScene : public Behaviour {
public:
    MenuScene() { GameInitializer::Instance().ChangeGameState(GameStates::Menu); }
};

}  // namespace nelka
