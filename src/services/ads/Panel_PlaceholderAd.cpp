/*
 * Counts down a placeholder ad in a coroutine and tells the caller, once the panel is destroyed,
 * whether it ran to its end.
 */
#include "services/ads/Panel_PlaceholderAd.h"

#include "core/overlay/ClientCoordinator.h"
#include "engine/Loop.h"

namespace nelka {

void Panel_PlaceholderAd::Play(std::function<void(bool)> ended) {
    ClientCoordinator::Instance()->OpenOverlay<Panel_PlaceholderAd>(true, true).ended = std::move(ended);
}

Panel_PlaceholderAd::Panel_PlaceholderAd() {
    closeButton.OnClick(*this, [this] { Close(); });
    Run();
}

Task Panel_PlaceholderAd::Run() {
    for (int second = 1; second <= lengthSeconds; ++second) {
        timerText.SetNumber(lengthSeconds - second + 1);
        co_await PropertyTo(progressBar, "value", double(second) / lengthSeconds, 1).SetEase(Ease::Linear);
        // Closing early leaves here, before watched is set.
        if (IsClosing()) co_return;
    }
    watched = true;
    Close();
}

void Panel_PlaceholderAd::OnDestroy() {
    // Posted with copies of both values, so the call does not depend on the panel still being
    // there.
    if (ended) Loop::Post(std::bind_front(ended, watched));
}

}  // namespace nelka
