#include "core/startup/VersionData.h"

#include <algorithm>

#include "engine/Log.h"

namespace nelka {

// The list of obsolete versions comes first, so an entry there decides even for the newest
// version.
UpdateNeed VersionData::NeedOf(int clientVersionCode) const {
    const auto obsolete = std::ranges::find(obsoleteVersions, clientVersionCode, &ObsoleteVersion::version);
    if (obsolete != obsoleteVersions.end()) {
        Log::Debug("Obsolete");
        return obsolete->isForced ? UpdateNeed::Forced : UpdateNeed::Optional;
    }
    if (clientVersionCode >= lastVersion) return UpdateNeed::None;
    // With lastVersion 50 and supportedVersion 40, 39 is Forced and 40 to 49 are Optional.
    return clientVersionCode < supportedVersion ? UpdateNeed::Forced : UpdateNeed::Optional;
}

}  // namespace nelka
