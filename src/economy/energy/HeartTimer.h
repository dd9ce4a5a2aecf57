#pragma once

#include "engine/Behaviour.h"

namespace nelka {

/// Makes a label count down to the next heart or to the end of the infinite period, or say that the hearts are full.
class HeartTimer : public Behaviour {
public:
    HeartTimer();

private:
    Task CountDown();

    SoleTask countdown;
};

}  // namespace nelka
