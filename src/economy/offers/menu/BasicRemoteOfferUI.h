#pragma once

#include "engine/Behaviour.h"

namespace nelka {

class OffersEventManager;

/// The home button of the server's offer. It appears once the offer's picture is there, if the offer is on sale.
class BasicRemoteOfferUI : public Behaviour {
public:
    BasicRemoteOfferUI();

private:
    Task StartSetup();
    void OpenPopup();

    OffersEventManager& offersEventManager;
};

}  // namespace nelka
