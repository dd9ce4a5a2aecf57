#include "drive/Command.h"
#include "engine/Time.h"
#include "server/save/PimloSave.h"

namespace nelka::drive {

/// The first three days lie behind such a player. Set the key to null to have them begin.
PLAYER_SETUP(Offers) {
    PimloSave::Save("WELCOME-OFFER-END-DATE", DeviceClock::Now().addDays(-1));
}

}  // namespace nelka::drive
