#pragma once

#include "engine/Behaviour.h"

namespace nelka {

/// The win streak on the win panel: the six wins around this one, with their two rewards and the record.
class WinStreakProgressBarManager : public Behaviour {
public:
    /// Shows the streak as it was before this win.
    void SetUp();
    /// Lights this win's flame.
    Task Fill();

private:
    const std::vector<Node> progressBars = Children<Node>("winStreakProgress");
    Node newest;
};

}  // namespace nelka
