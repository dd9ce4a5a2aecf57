#pragma once

#include "core/startup/GameInitializer.h"
#include "engine/Behaviour.h"
#include "home/dialogue/NewDialoguePresenter.h"

namespace nelka {

/// The scene of the main menu.
class MenuScene : public Behaviour {
public:
    MenuScene() { GameInitializer::Instance().ChangeGameState(GameStates::Menu); }

private:
    NewDialoguePresenter& dialoguePresenter = Child<NewDialoguePresenter>("dialoguePresenter");
};

}  // namespace nelka
