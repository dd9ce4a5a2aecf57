#pragma once

#include "engine/Behaviour.h"

namespace nelka {

/// The golden reserve's home button. Its popup opens by itself, once a run, when the game starts with enough to buy.
class GoldenReserveUI : public Behaviour {
public:
    GoldenReserveUI();

private:
    void ShowAmount();
    void ShowGoldReserve();
    Task OpenByItself();
};

}  // namespace nelka
