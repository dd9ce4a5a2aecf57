#pragma once

#include "engine/Behaviour.h"

namespace nelka {

/// The strip with which another screen advertises the pass. It shows only while a better pass is on sale.
///     TavoPassSection { objectName: "tavoPassSection" }
///     Child<TavoPassSection>("tavoPassSection");
class TavoPassSection : public Behaviour {
public:
    TavoPassSection();
};

}  // namespace nelka
