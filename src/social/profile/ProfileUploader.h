#pragma once

#include "engine/Json.h"
#include "engine/Task.h"

namespace nelka {

class ProfileManager;

/// Carries changes of the profile into the account's metadata. What the server has not confirmed stays on the device
/// and goes with the next upload.
class ProfileUploader : public Owner {
public:
    using Values = std::map<QString, Json>;

    explicit ProfileUploader(const ProfileManager& profile);

    /// Sends these and all unsent values at once, in place of a retry that was waiting.
    void Queue(const Values& changes);

private:
    void RegisterProfile();
    void Confirm(const Values& sent);
    Task RetryLater();
    void SaveUnregisteredData() const;

    const ProfileManager& profile;
    Values unregisteredData;
    double profileRegisterDelay = 1;
    SoleTask retry;
};

}  // namespace nelka
