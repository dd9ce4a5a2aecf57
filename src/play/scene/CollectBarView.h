#pragma once

#include "engine/Behaviour.h"

namespace nelka {

class Board;

/// Shows the collect bar's slots: seven or eight, and red when only one is left.
class CollectBarView : public Behaviour {
public:
    explicit CollectBarView(Board& board);

    const Node collecterHolderPos = Child<Node>("collecterHolderPos");
    const Node stashCollectPos = Child<Node>("stashCollectPos");

private:
    void LateUpdate() override;
    void ResetCollectBarSize();
    void ShowGrants();

    Board& board;
    ParticleSystem extraSlotSparks = Child<ParticleSystem>("extraSlotSparks");
    bool nearlyFull = false;
};

}  // namespace nelka
