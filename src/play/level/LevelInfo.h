#pragma once

#include "play/level/Difficulty.h"

namespace nelka {

struct LevelSO;

/// The levels that ship with the game, by their index from 0: the files of content/levels.
namespace LevelInfo {

int Count();
/// Throws a Failure when there is no such level or its file is faulty.
LevelSO BuiltIn(int index);
/// EASY for an index past the last level.
Difficulty DifficultyOf(int index);

}  // namespace LevelInfo
}  // namespace nelka
