#pragma once

#include <optional>

#include "core/overlay/Overlay.h"
#include "platform/video/VideoPlayer.h"

namespace nelka {

/// The short film that tells a newcomer whose house this is. It ends by itself even when the film cannot play.
class Panel_Prologue : public Panel {
public:
    static inline const QString wasPlayedKey = "PROLOGUE-WAS-PLAYED";

    /// Opens it for a player who stands at the very beginning and has not seen it to its end; tells whether it did.
    static bool ShowIfDue();

    Panel_Prologue();
    void Setup();
    /// Leaves behind the loading curtain.
    void Close() override;

private:
    Task Play();
    void ShowFrame();
    Task Leave();

    Image videoScreen = Child<Image>("videoScreen");
    Node loadingText = Child<Node>("loadingText");
    Button skipButton = Child<Button>("skipButton");

    std::optional<VideoPlayer> videoPlayer;
    SoleTask playback;
    bool isLeaving = false;
};

}  // namespace nelka
