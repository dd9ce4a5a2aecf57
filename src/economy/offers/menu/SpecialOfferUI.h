#pragma once

#include "engine/Behaviour.h"

namespace nelka {

/// Makes the special offer's button pulse. It comes to rest when tapped, and soon after the first menu of a run.
class SpecialOfferUI : public Behaviour {
public:
    SpecialOfferUI();

private:
    void OnEnable() override;
    void ShowSpecialOffer();
    void Freeze(bool frozen) { node.Set("pulse", !frozen); }
};

}  // namespace nelka
