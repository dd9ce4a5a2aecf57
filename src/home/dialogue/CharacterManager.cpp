/*
 * Loads the story's characters from JSON and checks the order that lets InfoOf find them by index.
 */
#include "home/dialogue/CharacterManager.h"

#include "engine/Assets.h"

namespace nelka {

CharacterManager CharacterManager::Load() {
    return LoadContent<CharacterManager>("story/characters.json");
}

void CharacterManager::Check() const {
    // InfoOf uses the enum's value as the index, so Zan, value 2, must be the third entry. A
    // missing, extra or repeated entry fails as well.
    Require(std::ranges::equal(characterInfo, EnumValues<GameCharacters>(), {}, &CharacterInfo::characterType),
            "characterInfo", "must list None, Mard and Zan, in that order");
}

}  // namespace nelka
