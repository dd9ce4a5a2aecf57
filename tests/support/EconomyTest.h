#pragma once

#include "core/ServiceLocator.h"
#include "support/ServerTest.h"

namespace nelka {

/// The services that nearly every feature pays or is paid through (wallet, hearts, power-ups, rewards, purchases,
/// profile, counters, analytics, notifications and switches), logged in to a local server: the group Economy in
/// app/ServiceList.h, on those of ServerTest. No screen.
class EconomyTest : public ServerTest {
protected:
    EconomyTest();

    template <class Service>
    static Service& Find() {
        return ServiceLocator::Find<Service>();
    }

    /// Kills the game and starts these services again.
    void KillAndStart();
    /// Moves the device's clock, without a frame.
    static void PassMinutes(int minutes);

private:
    void StartServices();
};

}  // namespace nelka
