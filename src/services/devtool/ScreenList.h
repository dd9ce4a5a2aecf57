#pragma once

#include "core/overlay/ClientCoordinator.h"

namespace nelka {

/// A popup or panel that can be opened by its name, without its set-up.
struct ListedScreen {
    QString name;
    Overlay& (*open)();

    bool IsPanel() const { return name.startsWith("Panel_"); }
};

/// Every popup and panel of the game. The build writes the list (tools/list_screens.py), so none can be forgotten.
std::vector<ListedScreen> AllScreens();

/// Passes over what only bears a screen's name, such as a panel's row.
template <class T>
void ListScreen(std::vector<ListedScreen>& screens) {
    if constexpr (std::derived_from<T, Overlay>) {
        const auto open = []() -> Overlay& {
            Overlay& screen = OpenOverlayOnTop<T>();
            // Without their set-up some would never close.
            screen.closeWithBackButton = true;
            return screen;
        };
        screens.push_back({ClassNameOf(typeid(T)), open});
    }
}

}  // namespace nelka
