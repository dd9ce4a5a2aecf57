/*
 * Ties each scene number to the class that is made for it, so that SceneManager can activate
 * scenes by number alone.
 */
#include "app/SceneList.h"

#include "core/scenes/Scenes.h"
#include "core/startup/LoadingScene.h"
#include "engine/SceneManager.h"
#include "home/menu/MainMenuUI.h"
#include "play/scene/GameManager.h"

namespace nelka {

void DefineScenes(SceneManager& scenes) {
    scenes.Define<LoadingScene>(int(Scenes::Loading));
    scenes.Define<MainMenuUI>(int(Scenes::MainMnu));
    scenes.Define<GameManager>(int(Scenes::Game));
}

}  // namespace nelka
