#pragma once

#include "engine/Behaviour.h"

namespace nelka {

/// The hearts in a top bar: their count, the time to the next one, and the way to more.
/// A top bar has it through PlaceEnergyBar.
class EnergyUI : public Behaviour {
public:
    EnergyUI();

    void UpdateUI();

    const Image heartIcon = Child<Image>("heartIcon");
    const Label lifeAmountText = Child<Label>("lifeAmountText");

private:
    void OnClick();
};

}  // namespace nelka
