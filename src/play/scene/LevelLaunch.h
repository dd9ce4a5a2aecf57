#pragma once

namespace nelka {

/// Loads the game scene behind the curtain and starts the level of the stored index in it. It asks for no heart.
void LaunchLevel();

}  // namespace nelka
