/*
 * Runs one scene change at a time as a coroutine. Behind the curtain, the medallion slows to a
 * stop, the scene is prepared, the medallion speeds up again, and then the scene is activated; the
 * curtain closes a frame after `onComplete`. Without the curtain the same steps run with no ramps.
 */
#include "core/scenes/SceneLoader.h"

#include <numbers>

#include "core/overlay/ClientCoordinator.h"
#include "core/scenes/Panel_GameLoading.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"

namespace nelka {
namespace {

// A change behind the curtain has two of these ramps, so it takes at least 2 seconds.
constexpr double rampSeconds = 1;
constexpr double heldProgress = 0.9;

}  // namespace

// Slow at both ends: 0.25 gives about 0.15, 0.5 gives 0.5, and 0.75 gives about 0.85.
double SceneLoader::EaseOutSine(double x) {
    return (1 - std::cos(std::numbers::pi * x)) / 2;
}

void SceneLoader::Load(Scenes scene, bool showLoading, std::function<void(double)> onLoading,
                       std::function<void()> onComplete, std::function<void()> onMade) {
    // Tests and sets the flag in one step; an ignored call runs none of its callbacks.
    if (!std::exchange(isLoading, true))
        Change(scene, showLoading, std::move(onLoading), std::move(onComplete), std::move(onMade));
}

Task SceneLoader::Change(Scenes scene, bool showLoading, std::function<void(double)> onLoading,
                         std::function<void()> onComplete, std::function<void()> onMade) {
    Weak<Panel_GameLoading> curtain;
    if (showLoading) {
        // On top: it must also cover a popup that is still open, or the change would be seen.
        curtain = ClientCoordinator::Instance()->OpenOverlay<Panel_GameLoading>(true, true);
        co_await RampSpeed(curtain, 1, 0);
    }
    Log::Shield([&] { SceneManager::Instance()->Prepare(int(scene)); });
    if (onLoading) onLoading(heldProgress);
    co_await NextFrame();
    if (showLoading) co_await RampSpeed(curtain, 0, 1);

    Log::Shield([&] { SceneManager::Instance()->Activate(int(scene)); });
    if (onMade) Log::Shield(onMade);
    // The new scene's behaviours have their first frame before anyone is told of it.
    co_await NextFrame();
    activeScene = scene;
    // Cleared before `onComplete`, so that callback may itself call Load.
    isLoading = false;
    if (onComplete) Log::Shield(onComplete);
    co_await NextFrame();
    if (curtain) curtain->Close();
}

Task SceneLoader::RampSpeed(Weak<Panel_GameLoading> curtain, double from, double to) {
    // The tween stays linear because the lambda already applies the curve to the share.
    co_await Tween::Value(*this, from, to, rampSeconds, [&](double share) {
        if (curtain) curtain->SetLoadingAnimationSpeed(EaseOutSine(share));
    }).SetEase(Ease::Linear);
}

}  // namespace nelka
