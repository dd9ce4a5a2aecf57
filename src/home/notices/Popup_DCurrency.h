#pragma once

#include "core/overlay/Overlay.h"

namespace nelka {

/// Tells the player that diamonds come from winning levels, and leads to the next one. It needs no setting up.
class Popup_DCurrency : public Popup {
public:
    Popup_DCurrency();

    using Popup::Close;
    void Close() override;

private:
    void StartLevel();
};

}  // namespace nelka
