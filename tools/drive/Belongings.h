#pragma once

#include "engine/Json.h"

namespace nelka::drive {

/// All that the player of the running game owns, by name: currencies, hearts, items, levels won, and the minutes that
/// each period has left, rounded up to fives so that a little waiting makes no difference.
std::map<QString, int> Belongings();

}  // namespace nelka::drive
