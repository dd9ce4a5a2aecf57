#pragma once

#include "core/overlay/Overlay.h"

namespace nelka {

/// The lives that clan mates have given, each waiting to be turned into a heart.
class Popup_FreeLive : public Popup {
public:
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
