#pragma once

#include "engine/Behaviour.h"
#include "home/dialogue/CharacterManager.h"
#include "home/dialogue/DialogueCast.h"

namespace nelka {

/// One side of a dialogue on screen: a character, animated or still, and its name plate.
class DialoguePlace : public Behaviour {
public:
    bool HasRig() const { return bool(rig); }

    void Enter(const CharacterInfo& character);
    /// Lights and animates the one who talks, and shades the one who listens. A still picture stays as it is.
    void Act(const TalkingCharacterData& role);
    void PlayExit() { rig.Play("Exit"); }
    void Clear();

private:
    Node rectTransform = Child<Node>("rectTransform");
    Image image = Child<Image>("image");
    Node namePlate = Child<Node>("namePlate");
    Label nameText = Child<Label>("nameText");
    Animator rig;
};

}  // namespace nelka
