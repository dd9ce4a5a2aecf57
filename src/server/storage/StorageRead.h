#pragma once

#include <functional>

#include "engine/Json.h"
#include "server/storage/Collections.h"

namespace nelka {

/// How to read a storage object. The defaults suit the public ones that the operators provide.
struct StorageRead {
    bool isPrivateData = false;
    /// Answer from an earlier read of this run, at once, when there was one.
    bool catchData = true;
    double timeout = 10;
    /// When set, called in place of the failure callback if the server says that there is no such object.
    std::function<void()> onMissing;
};

/// A storage object as it was read: its value, and the version that a write names so as to replace only that value.
struct StoredValue {
    Json value = Json::object();
    /// Empty when there is no such object.
    QString version;
};

}  // namespace nelka
