#pragma once

#include "core/overlay/Overlay.h"

namespace nelka {

/// The lives that clan mates have given, each waiting to be turned into a heart.
class Popup_FreeLive : public Popup {
public:
    /// In the menu, a player who is known to have no clan is sent to find one instead.
    static bool LeadsToClanPage();

    Popup_FreeLive();

private:
    void AddRow(const QString& giverName);
    void UseingHeart(const Node& row, const QString& giverName);
    void ShowHelpCount(int count);

    int helpNum = 0;
    const ScrollList freeLiveContent = Child<ScrollList>("freeLiveContent");
    const Node loading = Child<Node>("loading");
};

}  // namespace nelka
