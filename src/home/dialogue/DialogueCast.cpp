/*
 * Works out who stands in a dialogue's two places from one line to the next. OpeningCast fills
 * both from the first line, and CastFor then matches each line against the previous cast. The
 * characterChanged marks it leaves tell the screen which places need a new character.
 */
#include "home/dialogue/DialogueCast.h"

#include <optional>

namespace nelka {
namespace {

std::optional<size_t> PlaceOf(GameCharacters character, const DialogueCast& cast) {
    for (size_t place = 0; place < cast.size(); ++place) {
        if (cast[place].character == character) return place;
    }
    return std::nullopt;
}

void GiveTheWord(DialogueCast& cast, size_t place) {
    cast[place].isTalking = true;
    // With two places, 1 - place is the other one: 0 gives 1 and 1 gives 0. Exactly one of them
    // talks afterwards.
    cast[1 - place].isTalking = false;
}

}  // namespace

DialogueCast OpeningCast(const Dialogue& firstLine) {
    return {{{.character = firstLine.speaker, .emotion = firstLine.speakerExpression, .isTalking = true},
             {.character = firstLine.listner}}};
}

// Example: Mard stands in place 0, Zan in place 1, and None speaks to Zan. Only the listener is
// found, so the word goes to place 0, where None replaces Mard and is marked as changed; Zan stays
// put.
DialogueCast CastFor(const Dialogue& line, DialogueCast cast) {
    const std::optional<size_t> speaker = PlaceOf(line.speaker, cast);
    const std::optional<size_t> listener = PlaceOf(line.listner, cast);
    if (speaker) {
        GiveTheWord(cast, *speaker);
        cast[*speaker].emotion = line.speakerExpression;
    }
    // When only the listener is known, this frees the opposite place for the new speaker.
    if (listener) GiveTheWord(cast, 1 - *listener);

    for (TalkingCharacterData& place : cast) {
        // The talking place needs the speaker and the other the listener. If that character was
        // already in the cast, nobody has to move.
        if (place.isTalking ? speaker : listener) continue;
        place.character = place.isTalking ? line.speaker : line.listner;
        place.characterChanged = true;
    }
    return cast;
}

}  // namespace nelka
