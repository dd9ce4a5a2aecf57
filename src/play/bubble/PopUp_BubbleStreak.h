#pragma once

#include "core/ServiceLocator.h"
#include "core/audio/AudioManager.h"
#include "core/overlay/Overlay.h"
#include "play/bubble/BubbleManager.h"

namespace nelka {

/// Explains the three bubbles, and marks the one that the player has earned.
class PopUp_BubbleStreak : public Popup {
public:
    PopUp_BubbleStreak() {
        for (const char* name : {"closeButton", "okButton"}) Child<Button>(name).OnClick(*this, [this] { Close(); });
    }

    void SetUp() { node.Set("stage", ServiceLocator::Find<BubbleManager>().Stage()); }

    void Close() override {
        AudioManager::PlaySound_Tap();
        Popup::Close();
    }
};

}  // namespace nelka
