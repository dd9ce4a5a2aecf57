#include "events/golden_track/Popup_GoldenTile.h"

#include "core/audio/AudioManager.h"
#include "core/startup/GameInitializer.h"
#include "home/menu/MainMenuUI.h"
#include "server/save/SaveAndLoadData.h"

namespace nelka {

Popup_GoldenTile::Popup_GoldenTile() {
    Child<Button>("playButton").OnClick(*this, &Popup_GoldenTile::StartLevel);
    Child<Button>("closeButton").OnClick(*this, [this] { Close(); });
}

void Popup_GoldenTile::Setup() {
    playButtonText.SetText(MainMenuUI::PlayButtonText());
}

void Popup_GoldenTile::StartLevel() {
    if (SaveAndLoadData::LevelIndex() > GameInitializer::Instance().lastLevelIndex) return;
    if (MainMenuUI* const menu = MainMenuUI::Instance()) menu->OnClickOpenLevelPanel();
    Close();
}

void Popup_GoldenTile::Close() {
    AudioManager::PlaySound_Tap();
    Popup::Close();
}

}  // namespace nelka
