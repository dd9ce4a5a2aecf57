#pragma once

#include <optional>

#include "engine/Behaviour.h"

namespace nelka {

/// Icons that pop up one after the other and fly to where they belong. A flight only shows: it grants nothing.
struct RewardFlight {
    QString picture;
    /// Under each icon, such as an amount.
    QString caption;
    int count = 1;
    /// A point of the screen; by default its middle.
    std::optional<QPointF> from;
    /// It is followed while it moves, and bounces at each landing.
    Node to;

    /// An icon's size as it lands, and how much larger it pops up.
    double size = 110;
    double popScale = 1.8;
    /// Each icon takes this long to pop up. The next appears as it leaves.
    double popSeconds = 0.5;
    double flySeconds = 0.5;

    /// Gets the number of icons that have landed.
    std::function<void(int landed)> onArrival;
    /// After the last landing; at once for a count of 0.
    std::function<void()> onComplete;

    /// What an icon is made from. It gets the picture as `name`, the caption as `text`, and its `size`.
    QString templateName = "FlyingReward";
};

/// Plays the flight over scene and overlays; it can be awaited. Neither callback runs once `owner` is gone.
Task FlyRewards(Owner& owner, RewardFlight flight);

}  // namespace nelka
