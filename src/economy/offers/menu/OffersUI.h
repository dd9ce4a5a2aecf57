#pragma once

#include "engine/Behaviour.h"

namespace nelka {

/// The buttons of the active offers on the home screen. At the first menu of a run it also opens each offer once.
class OffersUI : public Behaviour {
    void Start() override;
    void OpenOffersAtStart();
};

}  // namespace nelka
