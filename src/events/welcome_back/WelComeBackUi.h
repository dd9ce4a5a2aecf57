#pragma once

#include "core/ServiceLocator.h"
#include "core/overlay/ClientCoordinator.h"
#include "events/welcome_back/Popup_WelcomeBack.h"
#include "events/welcome_back/WelcomeBackManager.h"
#include "home/menu/MenuPort.h"

namespace nelka {

/// Brings up the welcome-back gift on a home screen at which it is due.
class WelComeBackUi : public Behaviour {
public:
    WelComeBackUi() { ShowWelcomeBack(); }

    void ShowWelcomeBack() {
        ServiceLocator::Find<WelcomeBackManager>().CheckAbsence(
            Guard([this] { MenuPort::Find()->TakeTurn(*this, [] { OpenOverlay<Popup_WelcomeBack>().Setup(); }); }));
    }
};

}  // namespace nelka
