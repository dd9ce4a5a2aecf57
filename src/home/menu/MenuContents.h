#pragma once

#include "engine/Widgets.h"

namespace nelka {

class MainMenuUI;

/// The places that the menu scene keeps for the features.
struct MenuSlots {
    /// The whole screen, standing still behind the room panel and the home panel.
    Node backdrop;
    // Each is the screen above the tab bar.
    Node albumPage;
    Node roomPage;
    Node clanPage;
    Node leaderboardPage;
    /// The whole screen, in front of the bars.
    Node foreground;

    /// In the top bar, 140 by 140.
    Node profile;
    /// Under the top bar, 640 by 120.
    Node track;
    // Columns of RailButtons on the right and on the left of the home panel. They close up round a hidden button.
    Node eventRail;
    Node offerRail;
    /// The home panel's room button, which the room page answers.
    Button roomButton;
};

/// Puts every feature's page or widget in its place.
void PlaceMenuContents(MainMenuUI& menu, const MenuSlots& slots);

}  // namespace nelka
