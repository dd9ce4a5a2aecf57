#pragma once

#include "core/overlay/Overlay.h"

namespace nelka {

/// Explains the golden tiles, and offers to play the next level.
class Popup_GoldenTile : public Popup {
public:
    Popup_GoldenTile();

    void Setup();
    void StartLevel();
    void Close() override;

private:
    const Label playButtonText = Child<Label>("playButtonText");
};

}  // namespace nelka
