#pragma once

#include "engine/Behaviour.h"

namespace nelka {

/// The strip with which another screen advertises the pass. It shows only while a better pass is on sale.
///     TavoPassSection { objectName: "tavoPassSection" }
///     Child<TavoPassSection>("tavoPassSection");
class TavoPassSection : public Behaviour {
public:
    /// What becomes of the strip once the player has seen its offer.
    enum class AfterOffer { Hides, Stays };

    explicit TavoPassSection(AfterOffer afterOffer = AfterOffer::Hides);

private:
    void Refresh();
};

}  // namespace nelka
