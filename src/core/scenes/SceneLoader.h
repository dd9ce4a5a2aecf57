#pragma once

#include "core/scenes/Scenes.h"
#include "engine/Task.h"

namespace nelka {

class Panel_GameLoading;

/// Changes the scene, behind the loading curtain if asked to.
class SceneLoader : public Owner {
public:
    /// `onLoading` hears the progress from 0 to 1; `onMade` runs in the frame that makes the new scene, before it is
    /// first drawn, for what must cover it from its first sight; `onComplete` runs when the new scene is up. They
    /// outlive the scene that asked, so they must not capture anything of it. A second call during a change is ignored.
    void Load(Scenes scene, bool showLoading, std::function<void(double)> onLoading, std::function<void()> onComplete,
              std::function<void()> onMade = {});

    /// The last scene whose load has completed.
    Scenes ActiveScene() const { return activeScene; }
    bool IsLoading() const { return isLoading; }

    static double EaseOutSine(double x);

private:
    Task Change(Scenes scene, bool showLoading, std::function<void(double)> onLoading, std::function<void()> onComplete,
                std::function<void()> onMade);
    Task RampSpeed(Weak<Panel_GameLoading> curtain, double from, double to);

    Scenes activeScene = Scenes::Loading;
    bool isLoading = false;
};

}  // namespace nelka
