/*
 * Collects changed profile values by key and sends them until the server confirms them. Queue
 * merges, saves and sends; RegisterProfile waits if the switches are not loaded yet, and sends
 * only if the profile is switched on. Confirm removes what has arrived, while a failure leads
 * through RetryLater back to RegisterProfile.
 */
#include "social/profile/ProfileUploader.h"

#include "core/ServiceLocator.h"
#include "core/switches/ServiceManager.h"
#include "platform/store/DeviceStore.h"
#include "server/NakamaManager.h"
#include "social/profile/ProfileManager.h"

namespace nelka {
namespace {

const QString unsentKey = "PLAYER-UNREGISTERED-PROFILE-DATA";
constexpr double retryGrowth = 1.2;

}  // namespace

ProfileUploader::ProfileUploader(const ProfileManager& profile)
    : profile(profile), unregisteredData(DeviceStore::Load(unsentKey, Values())) {}

void ProfileUploader::Queue(const Values& changes) {
    for (const auto& [key, value] : changes) unregisteredData[key] = value;
    // Otherwise the waiting retry would send the same values a second time.
    retry.Stop();
    SaveUnregisteredData();
    RegisterProfile();
}

void ProfileUploader::RegisterProfile() {
    const auto& switches = ServiceLocator::Find<ServiceManager>().serviceData;
    if (!switches) {
        retry = RetryLater();
        return;
    }
    // No retry here: the values stay stored until a later Queue tries again.
    if (!switches->NakamaProfileActive) return;

    const ServerAccountData account{.displayName = profile.ProfileName(), .metadata = unregisteredData};
    // Keeps a copy of what was sent, because Queue may change the values while the request is
    // under way.
    const auto onSuccess = [this, sent = unregisteredData] { Confirm(sent); };
    const auto onFailure = [this] {
        retry = RetryLater();
        // The delay goes from 1 to 1.2 and then 1.44 seconds, until Confirm sets it back to 1.
        profileRegisterDelay *= retryGrowth;
    };
    ServiceLocator::Find<NakamaManager>().UpdatePlayerProfile(account, {*this, onSuccess, onFailure});
}

/// A value that has changed again since it was sent is still unsent.
void ProfileUploader::Confirm(const Values& sent) {
    // If level 12 was sent and 13 was queued meanwhile, 13 stays.
    std::erase_if(unregisteredData, [&](const auto& entry) {
        return sent.contains(entry.first) && sent.at(entry.first) == entry.second;
    });
    SaveUnregisteredData();
    profileRegisterDelay = 1;
}

Task ProfileUploader::RetryLater() {
    co_await Seconds(profileRegisterDelay);
    RegisterProfile();
}

void ProfileUploader::SaveUnregisteredData() const {
    DeviceStore::Save(unsentKey, unregisteredData);
}

}  // namespace nelka
