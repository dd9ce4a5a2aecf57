/*
 * Puts one character on its side of the dialogue and switches it between talking and listening.
 * Enter always clears the place first, so a rig and a still picture never remain from the
 * character before.
 */
#include "home/dialogue/DialoguePlace.h"

namespace nelka {

void DialoguePlace::Enter(const CharacterInfo& character) {
    Clear();
    if (character.characterType == GameCharacters::None) return;

    if (character.rig.isEmpty()) {
        image.SetPicture(character.characterImage);
    } else {
        // The rig is created under rectTransform, which is why destroying the children in Clear
        // removes it.
        rig = Animator(Node::Instantiate(character.rig, rectTransform));
    }
    nameText.SetText(character.name);
    namePlate.SetActive(true);
}

void DialoguePlace::Act(const TalkingCharacterData& role) {
    node.Set("talking", role.isTalking);
    if (!rig) return;

    rig.Set("talking", role.isTalking);
    if (!role.isTalking) return;
    rig.Play(EnumName(role.emotion));
    rig.Play("Talk");
}

void DialoguePlace::Clear() {
    rectTransform.DestroyChildren();
    // Dropping the handle makes HasRig false, so no exit is played for a place that has been
    // cleared.
    rig = {};
    image.SetPicture({});
    namePlate.SetActive(false);
}

}  // namespace nelka
