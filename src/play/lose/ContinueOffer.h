#pragma once

namespace nelka {

/// What going on with a lost level costs, and the boosters that come with it for a player who keeps failing.
struct ContinueOffer {
    int price = 0;
    int kiteCount = 0;
    int springCount = 0;

    /// `attempts` are the failures since the last win, `hosts` the tiles that can carry a booster.
    static ContinueOffer ForLevel(int levelIndex, int attempts, int hosts);
    /// Without boosters, at a price that doubles once the player has `retried`.
    static ContinueOffer Plain(bool retried) { return {.price = retried ? 120 : 60}; }

    bool operator==(const ContinueOffer&) const = default;
};

}  // namespace nelka
