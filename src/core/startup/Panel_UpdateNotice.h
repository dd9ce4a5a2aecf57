#pragma once

#include "core/overlay/Overlay.h"

namespace nelka {

/// Tells the player of a newer version. It holds the start-up until it is closed, which a forced one cannot be.
class Panel_UpdateNotice : public Panel {
public:
    Panel_UpdateNotice();
    void Setup(bool force);
    void Close() override;

private:
    void LoadStorePage();

    Node updateText = Child<Node>("updateText");
    Node forceUpdateText = Child<Node>("forceUpdateText");
    Button storeButton = Child<Button>("storeButton");
    Button closeButton = Child<Button>("closeButton");
};

}  // namespace nelka
