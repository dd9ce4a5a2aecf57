#pragma once

#include "engine/Behaviour.h"
#include "platform/store/KeyValueFile.h"

namespace nelka {

/// What a player sees of a game that cannot start on its profile: a player who started it from a menu has no
/// terminal to read the reason in.
class StartFailure : public Behaviour {
public:
    StartFailure(UnusableProfile::Cause cause, const QString& folder);

    /// In a window of its own, until the player closes it.
    static void Show(UnusableProfile::Cause cause, const QString& folder);
};

}  // namespace nelka
