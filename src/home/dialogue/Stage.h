#pragma once

#include <vector>

#include "engine/Record.h"

namespace nelka {

/// Mard is Uncle Bahram, the old master builder; Zan is Nelka.
enum class GameCharacters { None, Mard, Zan };
NELKA_ENUM(GameCharacters, None, Mard, Zan)

/// The name of an emotion is also the name of the rig's animation that shows it.
enum class Emotion { Normal, Smile, Surprise, Scared, Sad, Angry, Thinking };
NELKA_ENUM(Emotion, Normal, Smile, Surprise, Scared, Sad, Angry, Thinking)

/// One line of the story.
struct Dialogue {
    GameCharacters speaker = GameCharacters::None;
    Emotion speakerExpression = Emotion::Normal;
    GameCharacters listner = GameCharacters::None;
    QString dialogue;
};
NELKA_RECORD(Dialogue, speaker, speakerExpression, listner, dialogue)

/// What is said after an object has been decorated for the first time.
struct QuestDialogue {
    /// The object's `nameToSave`.
    QString questInfo;
    std::vector<Dialogue> dialogues;
};
NELKA_RECORD(QuestDialogue, questInfo, dialogues)

/// The story of one room.
struct Stage {
    std::vector<Dialogue> introDialogue;
    std::vector<Dialogue> outroDialogue;
    /// By object index.
    std::vector<QuestDialogue> questDialogues;

    /// Rooms count from 0. One that has no story, such as the fallback room, gets an empty stage.
    static Stage OfRoom(int roomIndex);
    /// Its intro is the tutorial's last step.
    static Stage OfTutorial();

    /// Empty for an object that has no lines.
    std::vector<Dialogue> LinesOfObject(int objectIndex) const;
};
NELKA_RECORD(Stage, introDialogue, outroDialogue, questDialogues)

}  // namespace nelka
