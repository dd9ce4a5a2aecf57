#pragma once

#include "drive/Driver.h"

namespace nelka::drive {

/// Taps the first of those buttons that can be tapped now. False when none can.
bool TapFirstOf(Driver& game, const QStringList& names, const Node& scope = Display::Root());

/// One move of a player in a hurry, who buys nothing: out of the overlay that has the focus, or on with a dialogue.
void Decline(Driver& game);
/// Likewise, and also out of a level, a win panel or another page of the menu.
void HeadHome(Driver& game);

/// Makes `move` at a player's pace until `isDone`. A Failure says what is in the way when that never comes.
void Persist(Driver& game, const std::function<void(Driver&)>& move, const std::function<bool()>& isDone);

}  // namespace nelka::drive
