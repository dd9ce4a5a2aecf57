/*
 * Turns a press on a tab into a panel number for whoever listens to `pressed`. The press does not
 * move the highlight: that changes in SwitchTabs.
 */
#include "home/menu/MenuTab.h"

#include "core/audio/AudioManager.h"
#include "home/menu/MenuPanel.h"

namespace nelka {

MenuTab::MenuTab() {
    int index = MenuPanel::album;
    for (const char* name : {"albumTab", "roomTab", "homeTab", "clanTab", "leaderboardTab"}) {
        // Each handler copies the number before it is advanced, so the names must keep the order
        // of MenuPanel: albumTab gets 0 and leaderboardTab 4.
        Child<Button>(name).OnClick(*this, [this, index = index++] {
            AudioManager::PlaySound_Tap();
            pressed.Raise(index);
        });
    }
}

void MenuTab::SwitchTabs(int selectedIndex, bool tutorial) {
    node.Set("currentIndex", selectedIndex);
    if (tutorial && selectedIndex == MenuPanel::room) roomVisited.Raise();
}

}  // namespace nelka
