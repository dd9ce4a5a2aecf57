/*
 * Wires the popup's two buttons: one starts the next level through the menu, if there is a menu,
 * and then closes the popup, the other only closes it.
 */
#include "home/notices/Popup_DCurrency.h"

#include "core/audio/AudioManager.h"
#include "core/startup/GameInitializer.h"
#include "home/menu/MenuPort.h"
#include "server/save/SaveAndLoadData.h"

namespace nelka {

Popup_DCurrency::Popup_DCurrency() {
    Child<Label>("playButtonText").SetText(MenuPort::PlayButtonText());
    Child<Button>("startLevelButton").OnClick(*this, &Popup_DCurrency::StartLevel);
    Child<Button>("closeButton").OnClick(*this, [this] { Close(); });
}

void Popup_DCurrency::StartLevel() {
    // Past the last level the press does nothing and the popup stays open. With a lastLevelIndex
    // of 99, index 99 still goes on and 100 returns.
    if (SaveAndLoadData::LevelIndex() > GameInitializer::Instance().lastLevelIndex) return;
    if (MenuPort* const menu = MenuPort::Find()) menu->OnClickOpenLevelPanel();
    Close();
}

void Popup_DCurrency::Close() {
    AudioManager::PlaySound_Tap();
    Popup::Close();
}

}  // namespace nelka
