#pragma once

#include "engine/Behaviour.h"
#include "events/season_pass/TavoPassManager.h"

namespace nelka {

/// The strip with which another screen advertises the pass (PlaceTavoPassSection). It shows only while a better pass is
/// on sale.
class TavoPassSection : public Behaviour {
public:
    explicit TavoPassSection(AfterPassOffer afterOffer);

private:
    void Refresh();
};

}  // namespace nelka
