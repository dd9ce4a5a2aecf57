#pragma once

namespace nelka {

struct OffersEventData;

/// Queues the popup of an offer's kind, unless the offer is over or used up, or its popup is already there.
void OpenOffer(const OffersEventData& offer);

}  // namespace nelka
