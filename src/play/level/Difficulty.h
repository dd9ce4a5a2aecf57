#pragma once

namespace nelka {

/// How hard a level was authored to be. It colours the level's popups and sets the coins of a win.
enum class Difficulty { EASY, HARD, VERYHARD };

}  // namespace nelka
