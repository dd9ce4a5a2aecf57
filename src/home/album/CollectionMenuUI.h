#pragma once

#include <array>

#include "engine/Behaviour.h"

namespace nelka {

enum class CollectionTabState { Room, Adventure, Gem };

/// The album, the menu's first panel, with its tabs of rooms, journey and gems. A tab fills itself when it is shown,
/// and holds no picture while it is not.
class CollectionMenuUI : public Behaviour {
public:
    /// The viewer of past rooms goes into `foreground`.
    explicit CollectionMenuUI(const Node& foreground);

private:
    void ChangeTabState(CollectionTabState tab);
    void ShowCurrentTab() const { tabs[int(currentTab)].SetActive(true); }
    void HideCurrentTab() const { tabs[int(currentTab)].SetActive(false); }

    const std::array<Node, 3> tabs;
    const std::array<Toggle, 3> tabButtons{Child<Toggle>("roomsButton"), Child<Toggle>("journeyButton"),
                                           Child<Toggle>("gemsButton")};
    CollectionTabState currentTab = CollectionTabState::Room;
};

}  // namespace nelka
