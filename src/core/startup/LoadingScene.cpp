#include "core/startup/LoadingScene.h"

#include "core/startup/GameInitializer.h"

namespace nelka {

LoadingScene::LoadingScene() {
    versionText.SetText(Extention::ToFixFarsi("نسخه‌ی " + GameInitializer::Instance().gameData.clientVersion));
    PlayIntro();
}

Task LoadingScene::PlayIntro() {
    co_await Animator(node).Play("Intro");
    GameInitializer::Instance().ProcessGameVersion();
}

}  // namespace nelka
