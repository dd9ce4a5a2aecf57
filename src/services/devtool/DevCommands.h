#pragma once

#include "engine/Task.h"

/// Those of the developer overlay's commands that are more than one call.
namespace nelka::DevCommands {

// Both count from 1 and do nothing for less. Past the last level or room they take the last.
void OpenLevel(int levelNumber);
/// Downloads the room first if the device lacks it.
void SetRoom(int roomNumber);

// These two act only while a level is running.
void WinLevel();
void LoadAllLevels(bool logEach);

/// Deletes the account on the server and then all progress on the device, and quits.
void ResetGame(const Owner& owner);

/// One a frame, each over the one before.
Task OpenAllScreens(Owner& owner, bool panels);

void LogConnection();
void LogAnalytics();
/// The player's segments and the build's data.
QString InfoText();

}  // namespace nelka::DevCommands
