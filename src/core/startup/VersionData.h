#pragma once

#include <vector>

#include "engine/Record.h"

namespace nelka {

enum class UpdateNeed { None, Optional, Forced };

struct ObsoleteVersion {
    int version = 0;
    bool isForced = false;
};
NELKA_RECORD(ObsoleteVersion, version, isForced)

/// The server's word on which versions of the game may still be played.
struct VersionData {
    int lastVersion = 0;
    /// The oldest version that need not update.
    int supportedVersion = 0;
    std::vector<ObsoleteVersion> obsoleteVersions;

    UpdateNeed NeedOf(int clientVersionCode) const;
};
NELKA_RECORD(VersionData, lastVersion, supportedVersion, obsoleteVersions)

}  // namespace nelka
