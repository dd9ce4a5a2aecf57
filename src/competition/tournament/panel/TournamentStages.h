#pragma once

#include "engine/Behaviour.h"
#include "engine/Widgets.h"

namespace nelka {

/// The markers of the three stages. One that is over, or still to come, says so when tapped.
class TournamentStages : public Behaviour {
public:
    explicit TournamentStages(int stage);

private:
    void ShowStatus(int marker);

    const int stage;
    const Node tip = Child<Node>("stageTip");
    const Label statusText = Child<Label>("statusText");
};

}  // namespace nelka
