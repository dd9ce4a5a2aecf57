/*
 * Draws the opening dialogues of rooms 0 and 1 and the prologue, all opened from code. The reply
 * appears after one tap on the skip button, once that is there.
 */
#include "core/EventBroker.h"
#include "gallery/Gallery.h"
#include "home/dialogue/Panel_Prologue.h"
#include "home/dialogue/Stage.h"

namespace nelka {

GALLERY(Dialogue) {
    EventBroker::CallOnShowDialogue(Stage::OfRoom(0).introDialogue, nullptr, 0);
}

GALLERY(Dialogue_Reply) {
    EventBroker::CallOnShowDialogue(Stage::OfRoom(1).introDialogue, nullptr, 0);
    game.Run("until dialogueSkipBtn");
    game.Run("tap dialogueSkipBtn");
}

GALLERY(Panel_Prologue) {
    OpenOverlay<Panel_Prologue>().Setup();
}

}  // namespace nelka
