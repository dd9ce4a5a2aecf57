#pragma once

#include "engine/Behaviour.h"
#include "engine/Event.h"

namespace nelka {

/// The tab bar at the foot of the menu, with a tab for each panel.
class MenuTab : public Behaviour {
public:
    MenuTab();

    /// `tutorial` is true when the player has gone there, and false after a jump.
    void SwitchTabs(int selectedIndex, bool tutorial);

    Event<int> pressed;
    /// The player has come to the room panel by hand.
    Event<> roomVisited;
};

}  // namespace nelka
