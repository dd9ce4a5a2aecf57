#pragma once

/// The five panels of the menu, from the left.
namespace nelka::MenuPanel {

inline constexpr int album = 0;
inline constexpr int room = 1;
inline constexpr int home = 2;
inline constexpr int clan = 3;
inline constexpr int leaderboard = 4;

}  // namespace nelka::MenuPanel
