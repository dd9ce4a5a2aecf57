/*
 * Plays the tap sound when the explanation opens and again when it closes.
 */
#include "events/season_pass/Popup_TavoPassFlow.h"

#include "core/audio/AudioManager.h"

namespace nelka {

Popup_TavoPassFlow::Popup_TavoPassFlow() {
    AudioManager::PlaySound_Tap();
}

void Popup_TavoPassFlow::Close() {
    AudioManager::PlaySound_Tap();
    FlowPopup::Close();
}

}  // namespace nelka
