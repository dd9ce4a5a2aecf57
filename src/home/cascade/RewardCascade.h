#pragma once

#include "engine/Behaviour.h"

namespace nelka {

class RewardFlights;

/// The payout after a level: with the screen locked, each kind of reward flies home and is credited as it lands.
/// Nothing of it is stored; what a kill leaves unpaid is still pending at the next start.
class RewardCascade : public Behaviour {
public:
    explicit RewardCascade(RewardFlights& flights) : flights(flights) {}

    /// Neither does anything a second time.
    void Begin();
    void Unlock();

private:
    Task PayOut();

    RewardFlights& flights;
    const Node UiBlock = Child<Node>("UiBlock");
};

}  // namespace nelka
