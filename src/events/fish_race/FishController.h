#pragma once

#include "engine/Behaviour.h"

namespace nelka {

struct KoiFishOpponentData;

/// One lane of the race's pool.
class FishController : public Behaviour {
public:
    /// Puts the fish where it was last seen and lets it swim to where it is. One that arrives raises OnFinishKoiFish.
    void Setup(const KoiFishOpponentData& racer);
    /// Its fish swims over the line in this showing.
    bool IsWinning() const { return isWinning; }

    /// For the first three places: the result badge; in the player's lane, the button that collects the prize, which
    /// runs `onClaim`.
    void Finish(const KoiFishOpponentData& racer);
    void FinishPlayer(const KoiFishOpponentData& racer, const std::function<void()>& onClaim);

private:
    Task Swim(int from, int to);
    /// False if it has no prize to show, or shows it already.
    bool ShowForPrize(const Node& mark, int place);

    const Animator fish = Child<Animator>("fish");
    const ParticleSystem bubbles = Child<ParticleSystem>("bubbles");
    const Node finishWinRewardPopup = Child<Node>("finishWinRewardPopup");
    const Node playerReward = Child<Node>("playerReward");

    SoleTask swimming;
    bool isWinning = false;
};

}  // namespace nelka
