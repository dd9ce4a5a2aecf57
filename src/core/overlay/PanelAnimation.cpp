/*
 * Reuses the overlays' open animation for other nodes and adds a shrink of its own that ends by
 * hiding a node. Both are held in the one `animation` task.
 */
#include "core/overlay/PanelAnimation.h"

#include "core/overlay/OverlayAnimationData.h"

namespace nelka {

PanelAnimation::PanelAnimation(Settings given) : settings(std::move(given)) {
    if (settings.Panels.empty()) settings.Panels = {node};
    // Entry 0 is hidden in the end, entry 1 shrinks. This must follow the default for Panels, as
    // front() needs an entry.
    if (settings.PanelsForClose.empty()) settings.PanelsForClose = {node, settings.Panels.front()};
}

void PanelAnimation::OnEnable() {
    animation =
        PlayOpenAnimation(*this, {.elements = settings.Panels, .durations = settings.times, .delay = settings.waitTime},
                          settings.targetScale);
}

void PanelAnimation::CloseButton() {
    animation = Shrink();
}

void PanelAnimation::RescalePanels(double targetScale) {
    for (const Node& panel : settings.Panels) panel.SetScale(targetScale);
}

Task PanelAnimation::Shrink() {
    // With a single entry nothing shrinks; it is just hidden after the wait.
    if (settings.PanelsForClose.size() > 1) {
        settings.PanelsForClose[1].StopTweens();
        ScaleTo(settings.PanelsForClose[1], 0, settings.CloseAnimationTime).SetEase(Ease::OutQuint);
    }
    co_await Seconds(settings.CloseAnimationTime);
    settings.PanelsForClose[0].SetActive(false);
}

}  // namespace nelka
