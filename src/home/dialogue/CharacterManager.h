#pragma once

#include "home/dialogue/Stage.h"

namespace nelka {

struct CharacterInfo {
    GameCharacters characterType = GameCharacters::None;
    QString name;
    /// The still picture, shown when there is no rig.
    QString characterImage;
    /// The template of the animated character.
    QString rig;
};
NELKA_RECORD(CharacterInfo, characterType, name, characterImage, rig)

/// The people of the story, from content/story/characters.json.
struct CharacterManager {
    /// In the order of GameCharacters.
    std::vector<CharacterInfo> characterInfo;

    static CharacterManager Load();
    void Check() const;
    const CharacterInfo& InfoOf(GameCharacters character) const { return characterInfo.at(size_t(character)); }
};
NELKA_RECORD(CharacterManager, characterInfo)

}  // namespace nelka
