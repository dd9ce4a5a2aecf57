#pragma once

#include "engine/Behaviour.h"

namespace nelka {

/// Makes a tip or a simple screen grow in whenever it becomes visible, and shrink away on CloseButton.
class PanelAnimation : public Behaviour {
public:
    struct Settings {
        /// What grows in, in order; by default the node itself.
        std::vector<Node> Panels;
        std::vector<double> times = {0.25};
        double waitTime = 0.1;
        double targetScale = 1;
        /// What is hidden in the end, and what shrinks; by default the node itself.
        std::vector<Node> PanelsForClose;
        double CloseAnimationTime = 0.15;
    };

    PanelAnimation() : PanelAnimation(Settings()) {}
    explicit PanelAnimation(Settings settings);

    void CloseButton();
    void RescalePanels(double targetScale);

private:
    void OnEnable() override;
    Task Shrink();

    Settings settings;
    SoleTask animation;
};

}  // namespace nelka
