/*
 * Wires the popup's two buttons: one asks the menu for the level panel and then closes, the other
 * just closes.
 */
#include "events/golden_track/Popup_GoldenTile.h"

#include "core/audio/AudioManager.h"
#include "core/startup/GameInitializer.h"
#include "home/menu/MenuPort.h"
#include "server/save/SaveAndLoadData.h"

namespace nelka {

Popup_GoldenTile::Popup_GoldenTile() {
    Child<Button>("playButton").OnClick(*this, &Popup_GoldenTile::StartLevel);
    Child<Button>("closeButton").OnClick(*this, [this] { Close(); });
}

void Popup_GoldenTile::Setup() {
    playButtonText.SetText(MenuPort::PlayButtonText());
}

void Popup_GoldenTile::StartLevel() {
    // Beyond the last level the tap is ignored and the popup stays open.
    if (SaveAndLoadData::LevelIndex() > GameInitializer::Instance().lastLevelIndex) return;
    if (MenuPort* const menu = MenuPort::Find()) menu->OnClickOpenLevelPanel();
    Close();
}

void Popup_GoldenTile::Close() {
    // Both buttons close through this override, so both sound the tap.
    AudioManager::PlaySound_Tap();
    Popup::Close();
}

}  // namespace nelka
