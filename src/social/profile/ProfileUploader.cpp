#include "social/profile/ProfileUploader.h"

#include "core/ServiceLocator.h"
#include "platform/store/DeviceStore.h"
#include "social/profile/ProfileManager.h"

namespace nelka {
namespace {

const QString unsentKey = "PLAYER-UNREGISTERED-PROFILE-DATA";

}  // namespace

ProfileUploader::ProfileUploader(const ProfileManager& profile)
    : profile(profile), unregisteredData(DeviceStore::Load(unsentKey, Values())) {}

void ProfileUploader::Queue(const Values& changes) {
    for (const auto& [key, value] : changes) unregisteredData[key] = value;
    retry.Stop();
    SaveUnregisteredData();
    RegisterProfile();
}

void ProfileUploader::RegisterProfile() {}

/// A value that has changed again since it was sent is still unsent.
void ProfileUploader::Confirm(const Values& sent) {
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
