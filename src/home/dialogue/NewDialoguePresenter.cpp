/*
 * Plays a list of dialogue lines, one for each tap, and then calls back. The dialogues vector
 * doubles as the busy flag: ShowDialogues fills it, Finish empties it, and later requests wait in
 * between. For each line the cast is updated first, then the text and the two places are refreshed
 * by tasks of their own.
 */
#include "home/dialogue/NewDialoguePresenter.h"

#include "core/EventBroker.h"
#include "core/audio/AudioManager.h"

namespace nelka {
namespace {

constexpr double blankSeconds = 0.1;
constexpr double exitSeconds = 1;

}  // namespace

NewDialoguePresenter::NewDialoguePresenter() {
    EventBroker::OnShowDialogues.Add(*this, &NewDialoguePresenter::ShowDialogues);
    dialogueSkipBtn.OnClick(*this, &NewDialoguePresenter::GoToNextDialogue);
}

Task NewDialoguePresenter::ShowDialogues(std::vector<Dialogue> lines, std::function<void()> onEnd, double delay) {
    co_await Seconds(delay);
    while (IsPlaying()) co_await NextFrame();

    // Nothing suspends between the last IsPlaying check and this move, so of two waiting dialogues
    // only one can get through.
    dialogues = std::move(lines);
    onDialogueEnd = std::move(onEnd);
    // An empty list never counts as playing, but its callback must still run.
    if (dialogues.empty()) co_return Finish();

    dialogueCanvas.SetActive(true);
    dialogueIndex = 0;
    // ShowLine passes this same line through CastFor, which finds both characters present and
    // leaves their characterChanged marks set, so RefreshPlaces enters them.
    talkingCharacterData = OpeningCast(dialogues.front());
    ShowLine();
}

void NewDialoguePresenter::GoToNextDialogue() {
    AudioManager::PlaySound_Tap();
    // With three lines, taps move the index to 1 and 2; the next makes it 3, and the dialogue
    // finishes.
    ++dialogueIndex < dialogues.size() ? ShowLine() : Finish();
}

void NewDialoguePresenter::ShowLine() {
    const Dialogue& line = dialogues[dialogueIndex];
    talkingCharacterData = CastFor(line, talkingCharacterData);
    textChange = ShowText(line.dialogue);
    RefreshPlaces();
}

/// The blink of an empty box tells the player that a new line has come.
Task NewDialoguePresenter::ShowText(QString text) {
    dialogueText.SetText({});
    co_await Seconds(blankSeconds);
    dialogueText.SetText(text);
}

Task NewDialoguePresenter::RefreshPlaces() {
    for (size_t index = 0; index < places.size(); ++index) {
        DialoguePlace& place = *places[index];
        TalkingCharacterData& role = talkingCharacterData[index];
        if (role.characterChanged && place.HasRig()) {
            place.PlayExit();
            // The button is off during the exit, so a tap cannot change the cast while this task
            // waits halfway through it.
            dialogueSkipBtn.SetInteractable(false);
            co_await Seconds(exitSeconds);
            dialogueSkipBtn.SetInteractable(true);
        }
        // The mark is cleared in the stored cast itself. CastFor carries that cast on, so a
        // character who stays is not entered again on the next line.
        if (std::exchange(role.characterChanged, false)) place.Enter(characterManager.InfoOf(role.character));
        place.Act(role);
    }
}

void NewDialoguePresenter::Finish() {
    textChange.Stop();
    for (DialoguePlace* place : places) place->Clear();
    // From here on IsPlaying is false, and a waiting dialogue may start on a later frame.
    dialogues.clear();
    dialogueCanvas.SetActive(false);
    // The callback is moved out before it runs, so it runs once and may set up another dialogue
    // without disturbing the function being executed.
    if (const auto onEnd = std::exchange(onDialogueEnd, {})) onEnd();
}

}  // namespace nelka
