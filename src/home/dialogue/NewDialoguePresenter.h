#pragma once

#include "home/dialogue/DialoguePlace.h"

namespace nelka {

/// Plays the lines raised through EventBroker::OnShowDialogues, one line a tap, and calls back after the last.
/// It lies over the rest of the menu and takes every touch while it plays.
class NewDialoguePresenter : public Behaviour {
public:
    NewDialoguePresenter();

    /// A dialogue raised during another waits for its turn, so that no caller misses its callback.
    Task ShowDialogues(std::vector<Dialogue> lines, std::function<void()> onEnd, double delay);
    void GoToNextDialogue();
    bool IsPlaying() const { return !dialogues.empty(); }

private:
    void ShowLine();
    Task ShowText(QString text);
    Task RefreshPlaces();
    void Finish();

    const CharacterManager characterManager = CharacterManager::Load();
    Node dialogueCanvas = Child<Node>("dialogueCanvas");
    RtlLabel dialogueText = Child<RtlLabel>("dialogueText");
    Button dialogueSkipBtn = Child<Button>("dialogueSkipBtn");
    const std::array<DialoguePlace*, 2> places{&Child<DialoguePlace>("speakerPos"),
                                               &Child<DialoguePlace>("listnerPos")};

    DialogueCast talkingCharacterData;
    std::vector<Dialogue> dialogues;
    size_t dialogueIndex = 0;
    std::function<void()> onDialogueEnd;
    SoleTask textChange;
};

}  // namespace nelka
