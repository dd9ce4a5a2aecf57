#pragma once

namespace nelka {

class GameInitializer;

/// What every start does before the main menu: it sets up a new player, pushes the return reminders on, and decides
/// which popups the menu may show in this run.
void RunDataCheck(GameInitializer& game);

/// Tells analytics of a balance that honest play is unlikely to reach.
void ReportWalletPlausibility();

}  // namespace nelka
