#pragma once

/// The values of GameInitializer::tutorialToPlay, in the order in which a newcomer passes them.
namespace nelka::TutorialStep {

inline constexpr int intro = 0;
inline constexpr int tapObject = 1;
inline constexpr int chooseOption = 2;
inline constexpr int tapPlay = 3;
inline constexpr int startLevel = 4;
/// Waits for the player's next visit to the room.
inline constexpr int lastDialogue = 5;
inline constexpr int over = -1;

}  // namespace nelka::TutorialStep
