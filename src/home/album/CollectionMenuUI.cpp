/*
 * Switches the album between its three tabs by activating one node and deactivating another.
 * Button taps go through ChangeTabState, while broker events show or hide whichever tab is current
 * without changing the choice.
 */
#include "home/album/CollectionMenuUI.h"

#include "core/EventBroker.h"
#include "core/audio/AudioManager.h"
#include "economy/wallet/CurrencyCounter.h"
#include "home/album/AdventureUI.h"
#include "home/album/RoomAlbum.h"
#include "home/album/gems/GemManager.h"
#include "home/menu/MenuPort.h"

namespace nelka {

// The nodes stand in the order of CollectionTabState, as do the buttons, because an index is cast
// to that enum and back.
CollectionMenuUI::CollectionMenuUI(const Node& foreground)
    : tabs{Child<RoomAlbum>("roomsTab", foreground).node, Child<AdventureUI>("journeyTab").node,
           Child<GemManager>("gemsTab", Child<CurrencyCounter>("albumCoins", CurrencyType::COIN)).node} {
    EventBroker::OnShowCurrentCollectionTab.Add(*this, &CollectionMenuUI::ShowCurrentTab);
    EventBroker::OnHideCurrentCollectionTab.Add(*this, &CollectionMenuUI::HideCurrentTab);
    for (size_t index = 0; index < tabs.size(); ++index) {
        tabButtons[index].OnClick(*this, [this, index] { ChangeTabState(CollectionTabState(index)); });
        MenuPort::Find()->AddScrollView(tabs[index]);
    }
}

void CollectionMenuUI::ChangeTabState(CollectionTabState tab) {
    if (tab == currentTab) return;
    AudioManager::PlaySound_Tap();
    // Must run before currentTab changes, since it hides the tab that currentTab names.
    HideCurrentTab();
    tabButtons[int(currentTab)].SetOn(false);
    currentTab = tab;
    tabButtons[int(currentTab)].SetOn(true);
    ShowCurrentTab();
}

}  // namespace nelka
