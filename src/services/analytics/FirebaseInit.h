#pragma once

#include "engine/Owner.h"

namespace nelka {

/// Starts the event-log service with the first scene. Until it has, and always in a sandbox build, reports to that
/// service are dropped.
class FirebaseInit : public Owner {
public:
    explicit FirebaseInit(bool sandbox);

    static inline bool isInitialized = false;
};

}  // namespace nelka
