#pragma once

#include "core/audio/AudioManager.h"
#include "events/common/FlowPopup.h"

namespace nelka {

/// Explains how the rankings are climbed and what they pay.
class Popup_LeaderBoardInfo : public FlowPopup {
public:
    void Close() override {
        if (!IsClosing()) AudioManager::PlaySound_Tap();
        FlowPopup::Close();
    }

private:
    void OnEnable() override { AudioManager::PlaySound_Tap(); }
};

}  // namespace nelka
