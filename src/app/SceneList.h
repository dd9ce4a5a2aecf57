#pragma once

namespace nelka {

class SceneManager;

/// Says which class each of the game's scenes is.
void DefineScenes(SceneManager& scenes);

}  // namespace nelka
