#pragma once

namespace nelka {

struct GameData;

/// Creates every service of the game and enters it in the registry.
void RegisterServices(const GameData& gameData);

}  // namespace nelka
