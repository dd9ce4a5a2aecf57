#pragma once

#include <array>

#include "home/dialogue/Stage.h"

namespace nelka {

/// Who stands in one of a dialogue's two places.
struct TalkingCharacterData {
    GameCharacters character = GameCharacters::None;
    Emotion emotion = Emotion::Normal;
    bool isTalking = false;
    /// The screen still shows whoever stood here before.
    bool characterChanged = true;
};

/// The two places of a dialogue. Characters keep their side for as long as they take part, whoever speaks.
using DialogueCast = std::array<TalkingCharacterData, 2>;

DialogueCast OpeningCast(const Dialogue& firstLine);
/// The cast for the next line. A newcomer takes the place of the one whom the line does not need.
DialogueCast CastFor(const Dialogue& line, DialogueCast cast);

}  // namespace nelka
