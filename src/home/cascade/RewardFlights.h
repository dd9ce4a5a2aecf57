#pragma once

#include "engine/Behaviour.h"

namespace nelka {

class CurrencyCounter;
struct RewardFlight;
enum class BundleRewardType;

/// Flies rewards from the middle of the home screen to where they belong. A flight with nothing to show ends at once.
/// Only the heart's flight grants anything.
class RewardFlights : public Behaviour {
public:
    /// Hearts land on `heartsHome`.
    explicit RewardFlights(Node heartsHome);

    Task DisplayCoin(int amount, int count = 5, double animationLength = 0.5, double instantiationDelay = 0.2);
    Task DisplayDCurrency();
    Task DisplayGoldenTile();
    /// The minutes of infinite hearts, granted as they land, then the power-ups that chests have given.
    Task DesplayLevelChestRewards();
    /// The tile faces and backgrounds that a journey chest has unlocked.
    Task DesplayJourneyChestReward();

    /// The coin counter, the heart or the play button.
    Node HomeOf(BundleRewardType type) const;
    bool IsFlying() const { return flightCount > 0; }

private:
    Task FlyUnlock(QString picture, QString caption, double popScale);
    Task Fly(RewardFlight flight);
    Task Count(Task flight);

    CurrencyCounter& coinCounter;
    CurrencyCounter& diamondCounter;
    const Node heartsHome;
    const Node playButton = Child<Node>("playButton");
    const Node track = Child<Node>("track");
    int flightCount = 0;
};

}  // namespace nelka
