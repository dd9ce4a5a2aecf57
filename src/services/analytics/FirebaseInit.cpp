/*
 * Asks whether the event-log service can run and keeps the answer in one static flag, which stays
 * false in a sandbox build.
 */
#include "services/analytics/FirebaseInit.h"

#include "engine/Log.h"
#include "platform/analytics/EventLogService.h"

namespace nelka {

FirebaseInit::FirebaseInit(bool sandbox) {
    isInitialized = false;
    EventLogService::CheckDependencies(*this, [sandbox](bool available) {
        if (!available) Log::Error("The event-log service lacks what it depends on.");
        isInitialized = available && !sandbox;
    });
}

}  // namespace nelka
