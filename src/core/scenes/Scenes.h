/*
 * Numbers the scenes; SceneLoader hands these very numbers to SceneManager.
 */
#pragma once

namespace nelka {

enum class Scenes { Loading = 0, MainMnu = 1, Game = 2 };

}  // namespace nelka
