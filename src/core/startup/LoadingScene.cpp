/*
 * Shows the version caption, then processes the game version only after the intro animation has
 * played to its end.
 */
#include "core/startup/LoadingScene.h"

#include "core/startup/GameInitializer.h"

namespace nelka {

LoadingScene::LoadingScene() {
    versionText.SetText(GameInitializer::Instance().gameData.VersionCaption());
    PlayIntro();
}

Task LoadingScene::PlayIntro() {
    co_await Animator(node).Play("Intro");
    GameInitializer::Instance().ProcessGameVersion();
}

}  // namespace nelka
