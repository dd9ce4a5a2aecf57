#pragma once

#include "engine/Behaviour.h"
#include "play/powerups/PreBoosterType.h"

namespace nelka {

class GameManager;

/// The bubble that floats up over a new board and pops into the streak's boosters. Input waits until they have landed.
class BubbleStreakIntro : public Behaviour {
public:
    explicit BubbleStreakIntro(GameManager& game) : game(game) {}

    /// Begins as soon as the board is at rest.
    Task Setup(int stage);

private:
    static constexpr double movementSpeed = 0.8;

    Task FlyToBoard(PreBoosterType booster, Node icon);
    Task SetupExtraSlot(Node icon);
    Tween Fly(const Node& icon, QPointF screenPoint);

    GameManager& game;
    const Node bubble = Child<Node>("bubble");
    const ParticleSystem bubbleExplosionParticle = Child<ParticleSystem>("bubbleExplosionParticle");
};

}  // namespace nelka
