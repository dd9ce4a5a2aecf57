#pragma once

#include "engine/Behaviour.h"

namespace nelka {

/// The golden tile at the start of the track. It shows how many tiles are still to be counted, and at the height of
/// its hop sends them into the track.
class MainMenuGoldenTileEarn : public Behaviour {
public:
    MainMenuGoldenTileEarn();

    void Shine();

private:
    void Update() override;

    const ParticleSystem goldenTileEffect = Child<ParticleSystem>("goldenTileEffect");
    const Label goldenTileAmountText = Child<Label>("goldenTileAmountText");
};

}  // namespace nelka
