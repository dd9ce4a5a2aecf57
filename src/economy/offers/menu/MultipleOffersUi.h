#pragma once

#include "engine/Behaviour.h"

namespace nelka {

struct OffersEventData;

/// The home button of one offer, with its countdown. It goes when the offer ends or is used up.
class MultipleOffersUi : public Behaviour {
public:
    explicit MultipleOffersUi(const OffersEventData& offer);
};

}  // namespace nelka
