#pragma once

#include "engine/Behaviour.h"

namespace nelka {

/// How an overlay grows in and shrinks out. Its template declares what differs from these defaults: `openElements`,
/// `openDurations`, `openEaseTypes` (by name), `openDelay`, and the same four for closing.
struct OverlayAnimationData {
    struct Phase {
        /// Scaled one after the other; with none, the phase is over at once.
        std::vector<Node> elements;
        /// The last duration and ease serve for all further elements.
        std::vector<double> durations = {0.3};
        std::vector<Ease> easeTypes = {Ease::OutQuart};
        double delay = 0.1;
    };

    static OverlayAnimationData Of(const Node& overlay);

    Phase open;
    Phase close;
};

Task PlayOpenAnimation(Behaviour& owner, OverlayAnimationData::Phase phase, double targetScale = 1);
Task PlayCloseAnimation(Behaviour& owner, OverlayAnimationData::Phase phase);

}  // namespace nelka
