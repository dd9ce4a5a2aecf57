#pragma once

#include "engine/Behaviour.h"
#include "home/album/gems/GemCardData.h"

namespace nelka {

/// A gem's card, in the list or in a popup, as it stands at the player's level.
class GemCard : public Behaviour {
public:
    explicit GemCard(GemCardData card);

    const GemCardData data;
    const CardState cardState;
};

}  // namespace nelka
